/*
 * Builds the two dialogs of the climb from pictures, a label and a closing button. The button only
 * calls back; the owner then calls dismiss(), which removes the dialog.
 */
#include "screens/events/mountain/climb_panels.h"

#include "core/state/events.h"
#include "screens/common/reward_names.h"

namespace screens::events {
namespace {

constexpr Point kOffToTheLeft{-480, 0};

}  // namespace

HeightRewards::HeightRewards(Callback close) {
  addSprite("Background/dialogbox440352red.png", {0, 30}).setScale({1, 1.1F});
  addSprites({{"Title/cengjijiangli.png", {0, 187}},
              {"Background/cengjijianglitu.png", {0, -10}},
              {"Thing/tou41226.png", {0, 147}}});
  addButton("Button/thing_xg.png", "Button/thing_xl.png", {193, 197}, std::move(close));
  addLabel("登山每日6点重置，并发放上日对应层级奖励！", {.size = 14}, {0, 147});
}

TileReward::TileReward(Callback close) {
  addSprites({{"Background/dialogbox440238r.png", {0, 0}},
              {"Title/shouhuojiangli2.png", {0, 89}},
              {"Title/huode.png", {-90, 0}},
              {"Thing/d10230.png", {110, 0}}});
  add<CaptionedButton>({0, -80}, face::kRow, "Button/queding2.png", std::move(close),
                       CaptionedButton::kWellRaised);
  addSprite(rewardPicture(state::mount_res_id), {0, 0});
  addLabel(fmt::format("{}*{}", rewardName(state::mount_res_id), state::mount_res_num),
           {.size = 16, .color = kBlack, .fit = 96}, {110, 0});
  // The owner adds the dialog off to the left, and it brings itself to the centre from there.
  run(act::moveTo(0.1, kScreenCentre));
}

void TileReward::dismiss() {
  // Touches go off first, so the button cannot fire again during the slide; the dialog removes
  // itself only when that has ended.
  setTouchable(false);
  run(act::sequence({act::moveBy(0.05, kOffToTheLeft), act::remove()}));
}

}  // namespace screens::events
