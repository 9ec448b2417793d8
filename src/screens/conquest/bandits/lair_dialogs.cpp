/*
 * Builds two small pop-up panels from pictures, labels and jade buttons, all placed when the panel
 * is made. Neither changes any state or closes itself: a press runs the callback given by the
 * owner, which has to do both.
 */
#include "screens/conquest/bandits/lair_dialogs.h"

namespace screens::conquest {
namespace {

constexpr TextStyle kText{.size = 16, .color = kBlack};

void addJadeButton(Node& dialog, std::string_view caption, Point at, Callback on_press) {
  dialog.add<CaptionedButton>(at, face::kLongJade, caption, std::move(on_press),
                              CaptionedButton::kWellRaised);
}

}  // namespace

// The cross and the return button share the cancel callback, so both ways out end alike. The cost
// is shown but not charged here.
ReentryDialog::ReentryDialog(int cost, Callback confirm, const Callback& cancel) {
  addSprites({{"Background/dialogbox440238.png", {0, 43}}, {"Title/caozuoqueren.png", {0, 130}}});
  addLabel(fmt::format("是否消耗{}军粮再次进入?", cost), {.size = 21, .color = kBlack},
           {0, 38, 0, anchor::kBottom});
  addCloseButton(*this, {193, 132}, cancel);
  addJadeButton(*this, "Button/queding.png", {-105, -25}, std::move(confirm));
  addJadeButton(*this, "Button/fanhui.png", {105, -25}, cancel);
}

// The flag changes just the picture, a chest for the chief's step and a bag for a march.
LairGiftDialog::LairGiftDialog(bool for_leader, Callback claim) : Panel({.priority = kMenuPriority - 2}) {
  addSprites({{"Background/dialogbox440238.png", {0, 43}},
              {"Title/chenggong.png", {0, 137}},
              {"Thing/task_tou.png", {0, 78}},
              {for_leader ? "Thing/baoxiang.png" : "Thing/baodai.png", {-110, 10}}});
  addLabel("获 得 神 秘 礼 物 !", kText, {0, 78});
  addJadeButton(*this, "Button/lingjiang.png", {100, 0}, std::move(claim));
}

}  // namespace screens::conquest
