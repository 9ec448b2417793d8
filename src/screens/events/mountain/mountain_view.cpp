/*
 * Runs the climb as a loop of request, reply and walk. A roll's reply stores the goal tile and the
 * number of steps; myUpdate() then walks the piece there, and arrive() asks for whatever the tile
 * holds. That may be another walk, a battle, a duel or a reward. Replies arrive through flags and
 * fields in the shared state, which are read on each tick. New touches on the board count only
 * when idle() finds no request, walk, panel or fight under way.
 */
#include "screens/events/mountain/mountain_view.h"

#include "core/protocol/requests/events.h"
#include "core/state/events.h"
#include "core/state/lord.h"
#include "screens/common/battle/stage.h"
#include "screens/common/result_scroll.h"
#include "screens/events/duel/duel.h"

namespace screens::events {
namespace {

constexpr Picture kFrame[] = {
    {"Thing/black_tiao.png", {240, 780, 8}},
    {"Background/bg_guangbo.png", {240, 780, 10}},
};

constexpr Zone kLeaveSign{.left = 396, .top = 120, .bottom = 200};
constexpr Zone kRewardsSign{.right = 88, .top = 120, .bottom = 200};
constexpr Zone kDie{.left = 390, .top = 710};

constexpr Place kFightPlace{0, 0, 26};  // under the busy indicator
constexpr int kPanelZ = 15;
constexpr int kTicksPerStep = 21;
constexpr int kMostPips = 6;

// In `mount_touzi`, in place of a roll.
constexpr int kNoIngots = -1;
constexpr int kAtTheSummit = -2;

// `mount_type`.
enum class TileEvent { Reward = 0, Chance = 2, Battle, Duel };

// For a `money` of -1, -2 and -3.
constexpr std::array<std::string_view, 3> kRefusals{"定军山每日5点~6点为重置阶段", "25级开启定军山副本",
                                                    "定军山副本已重置,请重新进入"};

int steptick = 0;  // runs on from one visit to the next

// Widened before abs(), since the lowest int has no positive counterpart in an int.
int64_t magnitude(int value) { return std::abs(int64_t{value}); }

}  // namespace

// What is shown.

MountainView::MountainView() : Screen({.tick = kBallTick, .exit = Exit::ToHubAndItsMusic}) {
  addSprite("Background/bg_big480718.png", kScreenCentre).setScale({1, 1.13F});
  addSprites(kFrame);
  play(music::kMountain);
}

void MountainView::initvariable() {
  // Both read the shared state as they are built, so they have to wait for the first reply to fill
  // it.
  trail_ = add<Trail>({0, 0, 7});
  controls_ = add<ClimbControls>({0, 0, 11});
  addSprite("Thing/kuang.png", {240, 357, 10});
  header_.refresh();
  placePiece();
  initmarquee(9);
}

void MountainView::refreshHeader() {
  header_.refreshWealth();
  controls_->showPrice();
}

void MountainView::placePiece() {
  trail_->placeOn(state::mount_cur_j);
  controls_->showTile(state::mount_cur_j);
}

void MountainView::showjiangli() {
  play(sound::kClick);
  panel_ = open<HeightRewards>(kPanelZ, [this] { XIsPressed(); });
}

void MountainView::showmenuget() {
  play(sound::kUseItem);
  panel_.remove();
  // Starts outside the left edge; TileReward slides itself to the centre.
  panel_ = add<TileReward>({-240, 400, kPanelZ}, [this] { XIsPressed(); });
}

// What each reply does.

void MountainView::onShown() {
  using namespace state;
  // A flag left raised by an earlier visit would otherwise be acted on as soon as the board is
  // there.
  lower(MountainView2, MountainView3, MountainView4, MountainView5, MountainView6);
  ask(request::Mountain{}, MountainView1);
}

void MountainView::myUpdate() {
  // Comes before the replies, so that a refusal is never handled as a roll or a fight.
  if (state::money < 0) return turnAway();
  takeOneReply();
  // The counter is not reset when a walk begins, so the first step comes 1 to 21 ticks after it.
  steptick = (steptick + 1) % kTicksPerStep;
  if (steptick == 0 && playermoving_) walk();
}

// Any reply may carry a refusal in place of the ingots.
void MountainView::turnAway() {
  // A `money` of -2 gives index 1, the tip about level 25.
  const std::string_view tip = core::at(kRefusals, magnitude(state::money) - 1);
  if (!tip.empty()) showtip(tip);
  // The code is not an amount; left in place, it would turn the player away again on the next
  // visit.
  state::money = 0;
  leaveFor(Route::Hub);
}

void MountainView::takeOneReply() {
  if (answered(state::MountainView1)) {
    // The board is built once. A later reply of this kind leaves it as it is.
    if (!trail_) initvariable();
    return;
  }
  if (!trail_) return;
  // onRoll() and onChance() end the busy state themselves: at once if no walk follows, otherwise
  // in playerismove().
  if (take(state::MountainView2)) return onRoll();
  if (take(state::MountainView3)) return onChance();
  if (answered(state::MountainView4)) return showmenufight();
  if (answered(state::MountainView5)) return showgame();
  if (answered(state::MountainView6)) onDuelResult();
}

void MountainView::onRoll() {
  refreshHeader();
  controls_->showFreeRolls();
  const int steps = state::mount_touzi;
  if (steps < 0) {
    setBusy(false);
    if (steps == kNoIngots) return showtip("主公,元宝不足!");
    return showtip(steps == kAtTheSummit ? "主公,已经到达终点!" : "主公,暂时无法前进!");
  }
  // Only the picture falls back to one pip; walk() still counts by `mount_touzi`.
  const int pips = steps >= 1 && steps <= kMostPips ? steps : 1;
  addArmature("diushaizi", std::to_string(pips), {kScreenCentre, 31}).removeWhenDone();
  controls_->showFace(pips);
  after(1.1, [this] { playerismove(); });
}

void MountainView::onChance() {
  refreshHeader();
  // Steps forward are walked. Otherwise the piece is put straight on the tile that the reply has
  // stored.
  if (state::mount_touzi > 0) {
    after(0.1, [this] { playerismove(); });
    return;
  }
  play(sound::kBadLuck);
  showtip(fmt::format("后退{}步", magnitude(state::mount_touzi)));
  placePiece();
  setBusy(false);
}

void MountainView::showmenufight() {
  refreshHeader();
  play(music::kConquest);
  const battle::Record record{.own_generals = state::hero,
                              .enemy_generals = state::mount_hero_id,
                              .troops = state::mount_t_troops,
                              .troops_left = state::mount_troops,
                              .power = state::mount_pow,
                              .skills = state::mount_skill};
  fight_.remove();
  fight_ = add<battle::Stage>(
      kFightPlace, battle::planRecorded(record),
      battle::StageOptions{.enemy_name = "流匪", .hint = false, .closefight = [this] { closefight(); }});
}

void MountainView::showgame() {
  header_.refreshWealth();
  fight_.remove();
  Duel& duel = add<Duel>(kFightPlace, "山贼", [this](bool won) {
    using Outcome = request::EndMountainDuel::Duel;
    ask(request::EndMountainDuel{won ? Outcome::Won : Outcome::Lost}, state::MountainView6);
  });
  duel.open();
  // Held like a battle, so that idle() keeps the board from reacting beneath the duel.
  fight_ = duel;
}

void MountainView::onDuelResult() {
  refreshHeader();
  const bool lost = state::mount_res_id < 0;
  showOutcome(*this, !lost, [] {});
  if (lost) play(sound::kBadLuck);
  closefight();
}

void MountainView::closefight() {
  play(music::kMountain);
  fight_.remove();
  // Battles and duels both end here. A positive id is a reward, zero is nothing, and -3 means a
  // defeat that costs three steps.
  if (state::mount_res_id > 0) showmenuget();
  if (state::mount_res_id < 0) {
    showtip(fmt::format("主公,我军不敌对手,后退{}步", magnitude(state::mount_res_id)));
    placePiece();
  }
}

// The walk. The reply has stored its goal already, and `mount_touzi` counts the steps that are left.

void MountainView::playerismove() {
  // Set before the busy state ends, so idle() stays false from the roll to the arrival.
  playermoving_ = true;
  setBusy(false);
}

void MountainView::walk() {
  // No walk begins below the foot, or leads off the board.
  const int goal = state::mount_cur_j;
  // With goal 12 and 3 steps left, successive calls step to 10, 11 and 12, and the fourth arrives.
  // With goal 2 and 5 steps, only 2 are walked.
  const int steps = std::min(state::mount_touzi, Trail::has(goal) ? goal : 0);
  if (steps <= 0) return arrive();

  play(sound::kKick);
  state::mount_touzi = steps - 1;
  trail_->stepTo(goal - state::mount_touzi);
  controls_->showTile(goal - state::mount_touzi);
}

void MountainView::arrive() {
  playermoving_ = false;
  // Settles the piece on the stored tile even if no step was walked.
  trail_->placeOn(state::mount_cur_j);
  switch (TileEvent{state::mount_type}) {
    // The reply may start another walk, which ends in arrive() again.
    case TileEvent::Chance: return ask(request::MountainChance{}, state::MountainView3);
    case TileEvent::Battle: return ask(request::MountainBattle{}, state::MountainView4);
    case TileEvent::Duel: return ask(request::StartMountainDuel{}, state::MountainView5);
    case TileEvent::Reward:
      if (state::mount_res_id > 0) showmenuget();
  }
}

// What each touch does.

void MountainView::roll() {
  if (state::mount_cur_j == Trail::kSummit) return refuse("主公,你已到达终点,请明日再来!");
  // Spares a request that is bound to fail; onRoll() still handles the same refusals from the
  // server.
  if (state::mount_cur_num == 0 && state::money < ClimbControls::kRollPrice) return refuse("主公,元宝不足!");
  play(sound::kClick);
  ask(request::RollDie{}, state::MountainView2);
}

void MountainView::XIsPressed() {
  if (!panel_) return;
  play(sound::kClick);
  // The reference is emptied first, so a second press finds no panel while this one is still
  // sliding out.
  std::exchange(panel_, {})->dismiss();
}

void MountainView::onTap(Point at) {
  if (!idle() || tapReturn(at, kLeaveSign)) return;
  if (kRewardsSign.contains(at)) showjiangli();
  if (kDie.contains(at)) roll();
}

// During a walk or a fight there is no panel to close, so the key does nothing.
void MountainView::onBackKey() { idle() ? leaveFor(Route::Hub) : XIsPressed(); }

}  // namespace screens::events
