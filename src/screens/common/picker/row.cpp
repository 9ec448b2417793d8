#include "screens/common/picker/row.h"

#include <array>

#include "core/state/shared.h"
#include "core/tables/good.h"
#include "screens/common/picker/ordering.h"

namespace screens {
namespace {

constexpr int kMostStars = 5;
constexpr std::array<std::string_view, 5> kElementBadges{"Thing/wuxing_jin.png", "Thing/wuxing_shui.png",
                                                         "Thing/wuxing_mu.png", "Thing/wuxing_huo.png",
                                                         "Thing/wuxing_tu.png"};

std::string_view starPicture(int place, int stars) {
  if (stars == kMostStars) return "Thing/star_r.png";
  return place < stars ? "Thing/star_y.png" : "Thing/star_b.png";
}

}  // namespace

void addRowBase(Node& cell, int index, bool highlighted) {
  const core::Good good(core::at(state::bag_id, index));
  cell.addSprite(highlighted ? "Background/task_l.png" : "Background/task_b.png",
                 {0, 0, 0, anchor::kBottomLeft});
  cell.addSprite(good.smallPicture(), {20, 9, 0, anchor::kBottomLeft});
  cell.addLabel(good.name().append(good.isSoul() ? soulWord(good.id()) : ""), {},
                {116, 70, 0, anchor::kBottomLeft});
}

void addUnitRow(Node& cell, int index, std::string_view button, bool highlighted) {
  addRowBase(cell, index, highlighted);
  const core::Good good(core::at(state::bag_id, index));
  cell.addSprite(core::at(kElementBadges, static_cast<int>(good.element())), {7, 69, 0, anchor::kBottomLeft});
  cell.addSprite(button, {300, 18, 0, anchor::kBottomLeft});
  for (int k = 0; k < kMostStars; ++k)
    cell.addSprite(starPicture(k, core::at(state::bag_slv, index)),
                   {110 + 24 * k, 15, 0, anchor::kBottomLeft});
  cell.addLabel(fmt::format("{} / 50", core::at(state::bag_lv, index)), {},
                {116, 46, 0, anchor::kBottomLeft});
}

}  // namespace screens
