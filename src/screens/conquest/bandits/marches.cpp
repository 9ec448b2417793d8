// Inside a lair: what each step's button sends, and what comes of it.
#include "core/build_settings.h"
#include "core/protocol/requests/conquest.h"
#include "core/state/conquest.h"
#include "core/state/lord.h"
#include "core/state/settings.h"
#include "core/state/shared.h"
#include "screens/common/battle/stage.h"
#include "screens/common/offer_dialog.h"
#include "screens/common/result_scroll.h"
#include "screens/common/reward_card.h"
#include "screens/conquest/bandits/bandit_view.h"
#include "screens/conquest/bandits/lair_dialogs.h"
#include "screens/conquest/bandits/lairs.h"
#include "screens/conquest/campaign/pieces.h"

namespace screens::conquest {
namespace {

using core::kFinalStage;
using state::band_guanqia;

// These three read the last reply, so they hold until the next one overwrites it. Goods and
// rations can both be true, when an item comes with at least kMarchBonus; the order in which
// callers test them then decides what is shown.
bool wonEquipment() { return state::inter_id1 != 0; }
bool wonGoods() { return wonEquipment() || state::inter_id2 != 0; }
bool wonRations() { return !wonGoods() || state::inter_numer >= core::kMarchBonus; }

}  // namespace

// One button collects, marches or attacks, depending on the step's count and timer. Collecting is
// tested first and skips the ration check, since it costs none. A press during a request, a scroll
// or another mode is dropped.
void BanditView::GoIsPressed(int step) {
  if (busy() || bandmode_ != Mode::Inside || rewarding_) return;
  const bool due = band_guanqia[step] == core::band_cishu[showlair()][step];
  const bool marching = core::at(state::band_guanqiatime, step) > 0;

  // Only the first march can be claimed before the army is back.
  if (due && (step == 0 || !marching)) {
    play(sound::kGotGeneral);
    // Marching and collecting send the same request; the reply tells what came of it.
    sendStep(step);
  } else if (marching || band_guanqia[step] == core::kStepClaimed) {
    play(sound::kError);
  } else if (step == kFinalStage) {
    attackLeader();
  } else if (canFeedMarch()) {
    play(sound::kClick);
    sendStep(step);
  }
}

// With replays on, the battle is shown first and closefight() sends the step; otherwise it is sent
// at once.
void BanditView::attackLeader() {
  if (!core::leaderExposed(showlair(), band_guanqia)) return refuse("请先完成以上清剿!");
  if (!canFeedMarch()) return;
  play(sound::kClick);
  // Set before the battle, because showmenufight() and closefight() read it to tell the chief from
  // a march.
  bandstep_ = kFinalStage;
  if (!state::isplayaction) return sendStep(kFinalStage);
  showmenufight();
}

// Where it cannot be fed, the lord is told so or offered a granary.
bool BanditView::canFeedMarch() {
  // Having exactly the cost is enough. This only checks: nothing is taken from the rations here.
  if (state::food >= core::marchCost(showlair())) return true;
  play(sound::kError);
  if (state::lc_num < 1 || core::_TERRACE() == core::Channel::SingleZone) {
    showtip("军粮不足,无法行军!");
  } else {
    showd2();
  }
  return false;
}

// The step is remembered because onStep() has to know which one the reply answers. The list is
// frozen meanwhile, so steps_ must exist.
void BanditView::sendStep(int step) {
  bandstep_ = step;
  ask(request::LairStep{showlair(), step}, state::BanditView3);
  steps_->setListTouchable(false);
}

void BanditView::onStep() {
  steps_->refresh();
  // No goods and a zero amount mean that a gift is waiting. This must come first, since
  // wonRations() is also true without goods and would announce rations.
  if (!wonGoods() && state::inter_numer == 0) return showd3();
  // The chief's result skips the scroll and goes straight to the card or the ration message.
  if (bandstep_ == kFinalStage) return wonGoods() ? showd() : tellRations();
  rewarding_ = true;
  showDraw(*this,
           wonRations()     ? Scroll::DrawRations
           : wonEquipment() ? Scroll::DrawEnemy
                            : Scroll::DrawItem,
           [this] { TASKGET(); });
}

void BanditView::TASKGET() {
  rewarding_ = false;
  // The lair may have been left while the scroll was open.
  if (!steps_) return;
  if (wonRations()) return tellRations();
  showd();
  // The card is opened before the fight, so it is there when the stage closes.
  if (wonEquipment() && state::isplayaction) showmenufight();
}

void BanditView::tellRations() {
  resources_.refresh();
  play(sound::kGotRations);
  // Widened before multiplying so that the product cannot overflow an int. A food_add of 20 gives
  // a fifth of kMarchBonus, rounded down.
  const int64_t bonus = int64_t{state::food_add} * core::kMarchBonus / 100;
  showtip("恭喜主公,获得更多军粮! 军粮+150" + (state::food_add != 0 ? fmt::format("+{}", bonus) : ""));
  setMode(Mode::Inside);
  if (core::lairCleared(band_guanqia)) askForLairs();
}

void BanditView::showd() {
  resources_.refresh();
  // Comes before open(), because setMode() closes the earlier dialog and would take the new one
  // with it.
  setMode(Mode::Reward);
  dialog_ = open<RewardCard>(kRewardZ, RewardOptions{.source = RewardSource::Lair,
                                                     .close = [this] { SureIsPressed(); },
                                                     .silent = wonEquipment() && state::isplayaction});
}

void BanditView::SureIsPressed() {
  // While the battle covers the card the mode is Battle, so a press on the card does nothing until
  // closefight() restores Reward.
  if (bandmode_ != Mode::Reward) return;
  play(sound::kClick);
  setMode(Mode::Inside);
  if (core::lairCleared(band_guanqia)) askForLairs();
}

void BanditView::showd2() {
  setMode(Mode::Granary);
  const auto close = [this] {
    play(sound::kClick);
    setMode(Mode::Inside);
  };
  dialog_ = open<RefillDialog>(kGranaryZ, Refill{.prompt = "主公,军粮不足,可使用粮仓快速回复.",
                                                 .picture = "Handbook/Equip_Small/Things/lc.png",
                                                 .effect = "(每个粮仓可增加15000军粮!)",
                                                 .owned = state::lc_num,
                                                 .use = [this] { useGranary(); },
                                                 .close = close});
}

// The reply raises no flag, so the rations are counted in at once.
void BanditView::useGranary() {
  if (busy() || state::lc_num < 1) return;
  play(sound::kClick);
  --state::lc_num;
  state::food = core::saturatingAdd(state::food, core::kGranaryRations);
  core::send(request::UseGranary{});
  // The march is not sent afterwards; the lord has to press its button again.
  resources_.refresh();
  setMode(Mode::Inside);
}

void BanditView::showd3() {
  play(sound::kGotGeneral);
  resources_.refresh();
  setMode(Mode::Gift);
  dialog_ = open<LairGiftDialog>(kGiftZ, bandstep_ == kFinalStage, [this] { GetGiftPressed(); });
}

void BanditView::GetGiftPressed() {
  play(sound::kClick);
  // Sends the same step a second time, now to collect, so no rations are checked.
  sendStep(bandstep_);
  setMode(Mode::Inside);
}

// A prize's card is open already, and waits under the stage.
void BanditView::showmenufight() {
  play(music::kBattle);
  // Assigned directly, because setMode() would close the prize's card under the stage.
  bandmode_ = Mode::Battle;
  steps_->setListTouchable(false);
  const std::string_view leader = bandstep_ == kFinalStage ? kLairTable[showlair()].kid_boss : "";
  // The skirmish is planned as a victory in both cases: a march's prize is already in, and the
  // chief's request goes out after the show.
  stage_ =
      add<battle::Stage>({0, 0, kSkirmishZ}, planSkirmish(true, leader),
                         battle::StageOptions{.enemy_name = "悍匪", .closefight = [this] { closefight(); }});
}

void BanditView::closefight() {
  play(music::kBandits);
  // Again without setMode(), to keep the card. After the chief's battle no card is open yet, and
  // this mode blocks the step buttons until the reply is handled.
  bandmode_ = Mode::Reward;
  if (bandstep_ == kFinalStage) sendStep(kFinalStage);
}

}  // namespace screens::conquest
