/*
 * Shows the current step of the level rush and lets the player claim it. The constructor splits
 * state::main_isok into the step and whether it is reached: 5 gives step 2, reached, and 4 the
 * same step, not yet reached. The hub opens the panel only for a progress from 0 to 9.
 */
#include "screens/entry/hub/level_rewards.h"

#include "core/protocol/requests/entry.h"
#include "core/rules/hub_rewards.h"
#include "core/state/entry.h"
#include "screens/entry/hub/reward_grid.h"

namespace screens::entry {

LevelRewards::LevelRewards(Screen& screen)
    : HubPanel(screen), step_(state::main_isok / 2), reached_(state::main_isok % 2 == 1) {
  const core::LevelStep step = core::at(core::kLevelSteps, step_);
  addSprites({{"Background/dialogbox440352red.png", {0, 41}}, {"Title/shengjijiangli.png", {0, 187}}});
  addButton("Button/thing_xg.png", "Button/thing_xg.png", {193, 190}, [this] { CancelIsPressed(); });
  add<CaptionedButton>(
      {0, -100}, face::kRow.litIf(reached_), reached_ ? "Button/lingqu.png" : "Button/weidacheng.png",
      [this] { NewPlayerLvIsPressed(); }, CaptionedButton::kWellRaised);
  addSprite("Thing/tou_8624.png", {140, -100}).setScale(1.38F);
  addLabel(fmt::format("达到{}级领取", step.level), {.size = 16, .color = kBlack}, {140, -100});
  addRewardGrid(*this, step.rewards);
}

void LevelRewards::NewPlayerLvIsPressed() {
  if (!reached_) return refuse("尚未达成领取条件!");
  play(sound::kUseItem);
  showtip("领取成功!");
  remove();
  // Steps count from 0 here but from 1 in the request, so step_ 2 is sent as 3.
  core::send(request::LevelReward{.step = step_ + 1});
}

}  // namespace screens::entry
