// What comes of a task: the scroll, then a prize, a fight or a word of luck, and perhaps a new level.
#include "core/rules/lord.h"
#include "core/state/conquest.h"
#include "core/state/handover.h"
#include "core/state/lord.h"
#include "core/state/settings.h"
#include "screens/common/battle/stage.h"
#include "screens/common/level_up_panel.h"
#include "screens/common/result_scroll.h"
#include "screens/common/reward_card.h"
#include "screens/conquest/campaign/pieces.h"
#include "screens/conquest/tasks/task_view.h"

namespace screens::conquest {
namespace {

constexpr int kUnlockZ = 22;

// In place of a general who joins after a fight.
constexpr int kFightLost = -1;

// task_hero carries the whole outcome: 0 means no fight, kFightLost a defeat, and any other value
// a fight that was won. lost() therefore implies fought().
bool fought() { return state::task_hero != 0; }
bool lost() { return state::task_hero == kFightLost; }

// The first match wins: a fight hides a prize, a prize hides experience, and experience hides
// rations.
Scroll drawn() {
  if (fought()) return Scroll::DrawEnemy;
  if (state::task_res != 0) return Scroll::DrawItem;
  if (state::task_exp != 0) return Scroll::DrawExperience;
  return state::task_food != 0 ? Scroll::DrawRations : Scroll::DrawNothing;
}

}  // namespace

void TaskView::onResult() {
  // Blocks GoIsPressed() until the scroll hands over to TASKGET(), so that no second task can
  // overwrite the result being shown.
  rewarding_ = true;
  showDraw(*this, drawn(), [this] { TASKGET(); });
}

// Sorts the result. Without a fight or a prize it tells the luck, and for a prize or a won fight
// it opens the card. A fight is then played over that if the setting allows, and a defeat that is
// not played is told at once.
void TaskView::TASKGET() {
  rewarding_ = false;
  // After a rise the header waits for showLevelUp(), which refreshes it together with the new
  // stamina and power.
  if (!levelRose()) refreshHeader();
  board_->followCampaign();

  if (!fought() && state::task_res == 0) {
    tellLuck();
  } else if (!lost()) {
    showd();
  }
  if (fought() && state::isplayaction) {
    showmenufight();
  } else if (lost()) {
    play(sound::kDefeat);
    tellDefeat();
  }
  // While a fight is on stage the new level has to wait, and closefight() shows it afterwards.
  if (!stage_ && levelRose()) showLevelUp();
  if (state::isteach) offerGift();
}

void TaskView::tellLuck() {
  if (state::task_exp != 0) {
    play(sound::kStarUp);
    showtip("恭喜主公,获得更多经验! 经验+100" +
            (state::exp_add != 0 ? fmt::format("+{}", state::exp_add) : ""));
  } else if (state::task_food != 0) {
    play(sound::kGotRations);
    showtip("恭喜主公,获得更多军粮! 军粮+100" +
            (state::food_add != 0 ? fmt::format("+{}", state::food_add) : ""));
  } else {
    play(sound::kBadLuck);
    showtip("主公,这次运气不好,什么也没捞到...");
  }
  // runTask() locked the lists. Each ending must unlock them: here, in tellDefeat(), or when the
  // card is dismissed.
  board_->setListsTouchable(true);
}

void TaskView::tellDefeat() {
  showtip("主公,我军虽已尽全力,但仍不敌对手!");
  board_->setListsTouchable(true);
}

void TaskView::showd() {
  card_.remove();
  // The card makes no sound of its own when a fight or the new level is about to be shown over it.
  card_ =
      open<RewardCard>(kDialogZ, RewardOptions{.source = RewardSource::CityTask,
                                               .close = [this] { SureIsPressed(); },
                                               .silent = levelRose() || (fought() && state::isplayaction)});
}

// The card takes touches even while a fight or the new level is shown over it.
void TaskView::SureIsPressed() {
  if (stage_ || level_up_) return;
  play(sound::kClick);
  card_.remove();
  board_->setListsTouchable(true);
}

void TaskView::showmenufight() {
  play(music::kConquest);
  stage_.remove();
  // The outcome is settled before the stage opens, and planSkirmish() is told whether the fight is
  // won. After a victory the card already lies beneath.
  stage_ = add<battle::Stage>({0, 0, kSkirmishZ}, planSkirmish(!lost()),
                              battle::StageOptions{.enemy_name = "流匪",
                                                   .on_ending =
                                                       [this] {
                                                         if (lost()) tellDefeat();
                                                       },
                                                   .closefight = [this] { closefight(); }});
}

void TaskView::closefight() {
  play(music::kCity);
  if (!levelRose()) return;
  // The panel opens without music, and UpIsPressed() starts the city's music again.
  audio().stopMusic();
  showLevelUp();
}

// Besides opening the panel it applies the rise to the local state: stamina is filled up, power
// grows by the new level's share, and isup is cleared. The header is refreshed last so that it
// shows these values.
void TaskView::showLevelUp() {
  play(sound::kLevelUp);
  announceUnlock(*this, state::level, kUnlockZ);
  level_up_.remove();
  level_up_ = open<LevelUpPanel>(LevelUpPanel::kZ, [this] { UpIsPressed(); });
  level_up_->setTouchable(!state::isteach);
  state::battle = core::kMostStamina;
  state::power = core::saturatingAdd(state::power, powerGainedAt(state::level));
  state::isup = 0;
  refreshHeader();
}

void TaskView::UpIsPressed() {
  play(music::kCity);
  play(sound::kClick);
  level_up_.remove();
}

}  // namespace screens::conquest
