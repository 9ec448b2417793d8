/*
 * Fills a row's cell from the state's parallel arrays, all read at the same index. `addUnitRow`
 * lets `addRowBase` lay the ground, picture and name, then adds its own marks on top.
 */
#include "screens/common/picker/row.h"

#include "core/state/shared.h"
#include "screens/common/facts.h"

namespace screens {
namespace {

// At the top count each place gets the same picture, whatever `place` is. Below it, the places
// before `stars` differ from the rest: 1 star gives star_y at place 0 and star_b from place 1 on.
std::string_view starPicture(int place, int stars) {
  if (stars == core::kTopStars) return "Thing/star_r.png";
  return place < stars ? "Thing/star_y.png" : "Thing/star_b.png";
}

}  // namespace

void addRowBase(Node& cell, int index, bool highlighted, std::string_view name_suffix) {
  const core::Good good(core::at(state::bag_id, index));
  cell.addSprite(highlighted ? "Background/task_l.png" : "Background/task_b.png",
                 {0, 0, 0, anchor::kBottomLeft});
  cell.addSprite(good.smallPicture(), {20, 9, 0, anchor::kBottomLeft});
  cell.addLabel(good.name().append(name_suffix), {}, {116, 70, 0, anchor::kBottomLeft});
}

void addUnitRow(Node& cell, int index, std::string_view button, bool highlighted) {
  addRowBase(cell, index, highlighted);
  const core::Good good(core::at(state::bag_id, index));
  cell.addSprite(elementPicture(good.element(), MarkSize::Row), {7, 69, 0, anchor::kBottomLeft});
  cell.addSprite(button, {300, 18, 0, anchor::kBottomLeft});
  // Places stand 24 apart, so the third, k = 2, is at x 158.
  for (int k = 0; k < core::kTopStars; ++k)
    cell.addSprite(starPicture(k, core::at(state::bag_slv, index)),
                   {110 + 24 * k, 15, 0, anchor::kBottomLeft});
  cell.addLabel(fmt::format("{} / 50", core::at(state::bag_lv, index)), {},
                {116, 46, 0, anchor::kBottomLeft});
}

}  // namespace screens
