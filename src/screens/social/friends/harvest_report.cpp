/*
 * Draws a harvest from the shared state once, as the panel is built: three totals, then a picture
 * for a harvest without thieves or a row for each thief. The buttons of the rows only light up;
 * `onScreenTap` turns the height of a tap into a row and passes it to the caller's `choose_thief`.
 */
#include "screens/social/friends/harvest_report.h"

#include "core/state/social.h"

namespace screens::social {
namespace {

constexpr float kRowHeight = 48;
constexpr float kFirstRowTop = 287.5;  // in view coordinates

}  // namespace

HarvestReport::HarvestReport(std::function<void(int row)> choose_thief, const Callback& close)
    : choose_thief_(std::move(choose_thief)) {
  addSprites({{"Background/bg_big474553.png", {0, 50}}, {"Title/shouyitongji.png", {0, 293}}});
  addCloseButton(*this, {210, 300}, close);
  addDialogButton(*this, "Button/queding.png", {0, -175}, close);

  // The state holds what was kept and what was stolen, and the output is their sum: 900 and 100
  // make 1000. Saturating keeps two huge values from overflowing.
  const int total = core::saturatingAdd(state::friendt_slavereap, state::friendt_stealfood);
  addTotal(242, "Thing/bag_tou.png", "总 共 产 出:", total, font::kCounter);
  addTotal(212, "Thing/bag_tou.png", "被 偷 调 量:", state::friendt_stealfood, font::kCounter);
  addTotal(182, "Thing/zf_bantour.png", "最 终 收 益:", state::friendt_slavereap, font::kPower);

  // An empty first name is taken to mean that nobody stole, so the names have to fill the list
  // from the front.
  if (state::friendt_name.front().empty()) {
    addSprite("Thing/wanmeishouhuo.png", {0, 12});
  } else {
    addSprite("Thing/zeijuntongji.png", {0, 130});
  }
  for (int row = 0; row < std::ssize(state::friendt_name); ++row) {
    if (!state::friendt_name[row].empty()) addThief(row);
  }
}

void HarvestReport::addTotal(float y, std::string_view ground, std::string_view caption, int rations,
                             const AtlasFont& font) {
  addSprite(ground, {0, y + 2});
  addSprite("Thing/thing_food.png", {10, y + 2}).setScale(0.75F);  // clear of the caption
  addLabel(caption, {.size = 16, .color = kBlack}, {0, y, 0, anchor::kRight});
  addAtlas(rations, font, {45, y, 0, anchor::kLeft});
}

void HarvestReport::addThief(int row) {
  const float y = 90 - kRowHeight * static_cast<float>(row);
  // The bar only lights up. It is stretched to reach under the name.
  addButton("Thing/kuantiaol.png", "Thing/kuantiaor.png", {0, y}, [] {}).setScale({1.08, 1});
  addLabel(a2u(state::friendt_name[row]), {.color = kBlack}, {-205, y, 0, anchor::kLeft});
  addAtlas(state::friendt_num[row], font::kCounter, {0, y, 0, anchor::kLeft});
  addSprite("Thing/thing_food.png", {80, y});
  addAtlas(state::friendt_food[row], font::kCounter, {120, y, 0, anchor::kLeft});
}

void HarvestReport::onScreenTap(Point at) {
  // A tap at 400 gives 112.5 / 48 = 2.34, which is row 2. One at 270 gives -0.36, which could pass
  // for row 0, hence the separate test of the top edge.
  const int row = core::toInt((at.y - kFirstRowTop) / kRowHeight);
  if (at.y >= kFirstRowTop && !core::at(state::friendt_name, row).empty()) choose_thief_(row);
}

}  // namespace screens::social
