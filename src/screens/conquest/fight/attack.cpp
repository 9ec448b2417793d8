// An attack on the conquest screen, from the preview card through the replay to the result and the report.
#include "core/rules/lord.h"
#include "core/state/conquest.h"
#include "core/state/lord.h"
#include "core/state/settings.h"
#include "screens/common/battle/stage.h"
#include "screens/common/level_up_panel.h"
#include "screens/conquest/fight/fight_view.h"
#include "screens/conquest/fight/preview_card.h"
#include "screens/conquest/fight/report_panel.h"
#include "screens/conquest/fight/result_panel.h"
#include "screens/conquest/fight/truce_panel.h"

namespace screens::conquest {
namespace {

constexpr int kStageZ = 10;
constexpr int kUnlockZ = 100;

}  // namespace

// The lesson uses fixed gains, so its panels do not depend on the target.
Gains FightView::gains() const {
  return state::isteach ? kTeachingGains : estimateGains(target(), state::exp_add);
}

void FightView::finghtenter() {
  // Kept for fightend(), so the result shows the same stake as the card even if the reply changes
  // the lord's rations.
  lossfood_ = state::isteach ? 0 : rationsAtStake(state::level, target().level, state::food);
  openPanel<PreviewCard>(Mode::Card, target(), gains(), lossfood_,
                         PreviewCard::Actions{.attack = pressing(&FightView::UpIsPressed1),
                                              .steal = pressing(&FightView::UpIsPressed5),
                                              .close = pressing(&FightView::SureIsPressed)});
}

// Started from the preview card and from the truce panel alike. Without stamina no request goes
// out, and pills are offered instead.
void FightView::UpIsPressed1() {
  if (busy()) return;
  if (state::battle <= 0) {
    play(sound::kError);
    return askForPills(*this, PillKind::Stamina);
  }
  play(sound::kClick);
  lower(state::FightView2_2);
  ask(request::Attack{target().name, state::truce}, state::FightView2);
}

void FightView::finghttruce() {
  // A target that is not heeded gets neither sound nor panel.
  if (!heedsTarget()) return;
  play(sound::kBadLuck);
  openPanel<TrucePanel>(Mode::Truce, state::figq_p_food, pressing(&FightView::UpIsPressed1),
                        pressing(&FightView::SureIsPressed));
}

// Handles the reply to an attack: either a truce ends it here, or the result panel is built and
// then shown, directly or after the replay.
void FightView::onAttackResult() {
  if (!state::isteach) setBusy(false);
  // A result that comes during a replay is dropped, so it neither replaces the panel nor counts
  // another attack.
  if (fightmode_ == Mode::Replay) return;
  if (state::df_truce && !state::isteach) {
    // The same slot holds either the number of attacks or this mark, so the target is known to be
    // in truce from now on.
    core::store(state::figz_truce, chosentarget_, Target::kInTruce);
    return refuse("启禀主公,敌人已经高挂免战牌了!");
  }

  capturedone_ = false;
  // Built before the attack is counted below, so the panel gets the target as it stood before this
  // fight.
  fightend();
  core::store(state::figz_truce, chosentarget_, core::saturatingAdd(target().attacks, 1));
  if (state::isplayaction) {
    showmenufight();
  } else {
    if (levelRose()) {
      // The victory and defeat sounds are left out on a new level, because showResult() goes on to
      // uplevel(), which plays its own.
      state::power = core::saturatingAdd(state::power, powerGainedAt(state::level));
    } else {
      play(attackWon() ? sound::kVictory : sound::kDefeat);
    }
    showResult();
  }
  refreshHeader();
}

// Replaces any earlier result panel. It is opened before the replay starts, and showResult() later
// just switches the mode.
void FightView::fightend() {
  result_.remove();
  result_ = open<ResultPanel>(kPanelZ, target(), gains(), lossfood_,
                              ResultPanel::Actions{.again = pressing(&FightView::UpIsPressed2),
                                                   .capture = pressing(&FightView::UpIsPressed3),
                                                   .report = pressing(&FightView::UpIsPressed7),
                                                   .close = pressing(&FightView::SureIsPressed)});
  // Only a win updates the target's listed rations; after a defeat the old figure stays.
  if (attackWon()) core::store(state::figz_p_food, chosentarget_, state::figq_p_food);
}

void FightView::showmenufight() {
  play(music::kConquest);
  // This is the mode that onAttackResult() checks to ignore further results.
  setMode(Mode::Replay);
  const battle::Record record{.own_generals = state::hero,
                              .enemy_generals = state::figd_hero_id,
                              .troops = state::figd_troops,
                              .troops_left = state::figd_troops_l,
                              .power = state::figd_power,
                              .skills = state::use_skill};
  // The replay is planned from the recorded troops, losses and skills of the reply, unlike a
  // bandit skirmish, which is made up with random numbers.
  add<battle::Stage>(
      {0, 0, kStageZ}, battle::planRecorded(record),
      battle::StageOptions{.enemy_name = a2u(target().name), .closefight = pressing(&FightView::closefight)});
}

void FightView::closefight() {
  play(music::kBattle);
  showResult();
}

void FightView::showResult() {
  // Set before uplevel(), which moves on to LevelUp; closing that panel returns to Result.
  setMode(Mode::Result);
  if (levelRose()) uplevel();
  if (state::isteach) concludeLesson();
}

void FightView::uplevel() {
  play(sound::kLevelUp);
  announceUnlock(*this, state::level, kUnlockZ);
  openPanel<LevelUpPanel>(Mode::LevelUp, pressing(&FightView::UpLvIsPressed)).setZ(LevelUpPanel::kZ);
  // A new level refills stamina and energy, energy up to the limit of the new level. The header is
  // refreshed last so that it shows both.
  state::battle = core::kMostStamina;
  state::task = core::mostEnergy(state::level);
  state::isup = 0;
  refreshHeader();
}

// The click that every button of the result and the level-up begins with. False if the press is ignored.
bool FightView::clicked() {
  if (busy()) return false;
  // Stops the running sounds before the click is played; the other way round the click would be
  // cut off too.
  stopEffects();
  play(sound::kClick);
  return true;
}

void FightView::UpLvIsPressed() {
  if (clicked()) setMode(Mode::Result);
}

void FightView::UpIsPressed2() {
  if (clicked()) reopenCard();
}

void FightView::UpIsPressed7() {
  if (clicked()) news();
}

void FightView::news() {
  play(sound::kPage);
  openPanel<ReportPanel>(Mode::Report, target(), pressing(&FightView::SureIsPressed));
}

}  // namespace screens::conquest
