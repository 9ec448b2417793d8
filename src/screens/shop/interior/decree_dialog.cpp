/*
 * Builds the whole dialog in its constructor: a fixed set of pictures, two lines of text, the
 * number of decrees held and three buttons, with what a press does left to the two callbacks.
 */
#include "screens/shop/interior/decree_dialog.h"

#include "core/state/shop.h"

namespace screens::shop {
namespace {

constexpr Face kFace{"Button/bt6_nor.png", "Button/bt6_pre.png"};
constexpr TextStyle kText{.size = 16, .color = kBlack};

constexpr Picture kLayout[] = {
    {"Background/dialogbox440352.png", {0, 43}},
    {"Title/caozuoqueren.png", {0, 190}},
    {"Thing/bag_tou.png", {0, 140}},
    {"Thing/task_tou.png", {0, -15}},
    {"Handbook/Equip_Small/Things/nzl.png", {0, 50}},
    {"Thing/num_b.png", {30, 18}},
};

}  // namespace

DecreeDialog::DecreeDialog(bool lit, const Callback& use, const Callback& close)
    : Panel({.priority = kMenuPriority - 1}) {
  addSprites(kLayout);
  addLabel("主公,内政令牌不足,可使用内政令快速回复.", kText, {0, 140});
  addLabel("(每个内政令可将内政令牌补满!)", kText, {0, -14});
  addAtlas(state::nzl_num, font::kCounter, {30, 17, 0, anchor::kCentre});
  // The corner button and the return button share one callback, so both ways out behave alike.
  addCloseButton(*this, {193, 192}, close);
  // Lighting changes only the face that is drawn.
  add<CaptionedButton>({-105, -75}, kFace.litIf(lit), "Button/shiyong2.png", use,
                       CaptionedButton::kWellRaised);
  add<CaptionedButton>({105, -75}, kFace, "Button/fanhui.png", close, CaptionedButton::kWellRaised);
}

}  // namespace screens::shop
