#include "screens/conquest/bandits/lair_dialogs.h"

#include "core/state/shared.h"

namespace screens::conquest {
namespace {

constexpr TextStyle kText{.size = 16, .color = kBlack};

void addJadeButton(Node& dialog, std::string_view caption, Point at, Callback on_press) {
  dialog.add<CaptionedButton>(at, Face{"Button/bt6_nor.png", "Button/bt6_pre.png"}, caption,
                              std::move(on_press), CaptionedButton::kWellRaised);
}

}  // namespace

ReentryDialog::ReentryDialog(int cost, Callback confirm, const Callback& cancel) {
  addSprites({{"Background/dialogbox440238.png", {0, 43}}, {"Title/caozuoqueren.png", {0, 130}}});
  addLabel(fmt::format("是否消耗{}军粮再次进入?", cost), {.size = 21, .color = kBlack},
           {0, 38, 0, anchor::kBottom});
  addCloseButton(*this, {193, 132}, cancel);
  addJadeButton(*this, "Button/queding.png", {-105, -25}, std::move(confirm));
  addJadeButton(*this, "Button/fanhui.png", {105, -25}, cancel);
}

GranaryDialog::GranaryDialog(Callback use, const Callback& cancel) : Panel({.priority = kMenuPriority - 1}) {
  addSprites({{"Background/dialogbox440352.png", {0, 43}},
              {"Title/caozuoqueren.png", {0, 190}},
              {"Thing/bag_tou.png", {0, 140}},
              {"Thing/task_tou.png", {0, -15}},
              {"Handbook/Equip_Small/Things/lc.png", {0, 50}},
              {"Thing/num_b.png", {30, 18}}});
  addLabel("主公,军粮不足,可使用粮仓快速回复.", kText, {0, 140});
  addLabel("(每个粮仓可增加15000军粮!)", kText, {0, -14});
  addAtlas(state::lc_num, font::kCounter, {30, 17, 0, anchor::kCentre});
  addCloseButton(*this, {193, 192}, cancel);
  addJadeButton(*this, "Button/shiyong2.png", {-105, -75}, std::move(use));
  addJadeButton(*this, "Button/fanhui.png", {105, -75}, cancel);
}

LairGiftDialog::LairGiftDialog(bool for_leader, Callback claim) : Panel({.priority = kMenuPriority - 2}) {
  addSprites({{"Background/dialogbox440238.png", {0, 43}},
              {"Title/chenggong.png", {0, 137}},
              {"Thing/task_tou.png", {0, 78}},
              {for_leader ? "Thing/baoxiang.png" : "Thing/baodai.png", {-110, 10}}});
  addLabel("获 得 神 秘 礼 物 !", kText, {0, 78});
  addJadeButton(*this, "Button/lingjiang.png", {100, 0}, std::move(claim));
}

}  // namespace screens::conquest
