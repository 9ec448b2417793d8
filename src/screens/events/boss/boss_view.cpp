/*
 * Runs the boss screen on reply flags: a touch sends a request, and myUpdate() later takes the
 * flag that its answer raised and calls the handler. The first lobby reply builds the lobby, and
 * no other reply is handled before that. bossmode_ decides which touches and replies count at the
 * moment. A request keeps the screen busy until its handler, or a step that follows from it,
 * clears that.
 */
#include "screens/events/boss/boss_view.h"

#include "core/protocol/requests/events.h"
#include "core/state/events.h"
#include "core/state/lord.h"
#include "screens/common/result_scroll.h"
#include "screens/events/boss/boss_result.h"

namespace screens::events {
namespace {

constexpr Picture kFrame[] = {
    {"Background/bg_big480718.png", {240, 441}},    {"Background/bg_guangbo.png", {240, 780, 1}},
    {"Background/bg_big474638.png", {240, 400, 1}}, {"Title/binglinchengxia.png", {240, 686, 1}},
    {"Button/thing_x.png", {451, 693, 2}},          {"Thing/bag_tou.png", {240, 636, 1}},
    {"Background/boss_bg.png", {240, 392, 1}},
};

constexpr Zone kCorner{.left = 420, .top = 78, .bottom = 138};

constexpr int kPaidTryPrice = 10;

enum class StartAnswer { Begin, NoIngots, Reload, ReloadToo };

constexpr int kTicksPerSecond = 60;
constexpr int kPollSeconds = 3;
constexpr int kReloadSeconds = 10;

// They count on from one visit to the next.
int secondclock = 0;
int hpclock = 0;

// True once in every `period` calls.
bool strikes(int& clock, int period) {
  // With a period of 3 the clock goes 1, 2, 0, so the third call strikes.
  clock = (clock + 1) % period;
  return clock == 0;
}

}  // namespace

// What is shown.

BossView::BossView() : Screen({.tick = kBallTick, .exit = Exit::ToHubAndItsMusic}) {
  addSprites(kFrame);
  addBottomBar({.z = 2});
  play(music::kBattle);
}

void BossView::startgame() {
  bossmode_ = Mode::Fight;
  lobby_->hide();
  // The end of the fight asks for a fresh lobby at once, but the field stays up until
  // showmenuget() removes it.
  fight_ = add<BossFight>({0, 0, 10}, [this](bool won) {
    reloadLobby();
    showOutcome(*this, won, [this] { showmenuget(); });
  });
  fight_->open();
  setBusy(false);
}

void BossView::showmenuget() {
  play(music::kBattle);
  fight_.remove();
  lobby_->show();
  // The event ended during the fight, so its result has been waiting under the field. The mode
  // stays Result until that panel is closed.
  if (result_) return result_->setTouchable(true);
  bossmode_ = Mode::Lobby;
}

void BossView::showresult() {
  bossmode_ = Mode::Result;
  result_ = open<BossResult>(5, [this] { CancelIsPressed(); });
  // The field covers it, so a finger that is still playing could close it unread.
  result_->setTouchable(!fight_);
}

// What each reply does.

// A result that was pushed while another screen was open is still to be shown.
void BossView::onShown() {
  lower(state::BossView3, state::BossView4, state::BossView6, state::BossView7);
  reloadLobby();
}

void BossView::myUpdate() {
  if (take(state::BossView2)) showmainmenu();
  countDown();
  // Flags raised before the lobby exists stay up and are taken once it does, because the handlers
  // below use lobby_ unchecked.
  if (!lobby_) return;

  lower(state::BossView1);  // the countdown just goes on from the new time
  if (take(state::BossView3)) onStartAnswer();
  if (take(state::BossView4)) onHitPoints();
  if (take(state::BossView5)) onEventOver();
  // take() comes first in the condition, so an answer that arrives in another mode is used up and
  // cannot open the page later.
  if (take(state::BossView6) && bossmode_ == Mode::Exchange) onOffers();
  if (take(state::BossView7) && exchange_) exchange_->onExchanged();
  pollHitPoints();
}

void BossView::reloadLobby() {
  awaits_lobby_ = true;
  ask(request::BossLobby{}, state::BossView2);
}

void BossView::showmainmenu() {
  if (!lobby_) {
    lobby_ = open<BossLobby>(
        3, [this] { StartIsPressed(); }, [this] { DuiIsPressed(); });
    initmarquee();
    core::send(request::BossCountdown{});
  }
  resources_.refresh();
  lobby_->refresh();
  if (std::exchange(awaits_lobby_, false)) setBusy(false);
}

void BossView::countDown() {
  // strikes() comes first so that the clock moves on at every call, even when the rest of the
  // condition stops the countdown.
  if (!strikes(secondclock, kTicksPerSecond) || !lobby_ || state::boss_time <= 0 || busy()) return;
  lobby_->showCountdown(--state::boss_time);
  // The time is compared with the server's at 30, 20, 10 and so on. At 0 the same request brings
  // the lobby that shows the boss running.
  if (state::boss_time % kReloadSeconds == 0) core::send(request::BossLobby{});
}

void BossView::pollHitPoints() {
  if (state::boss_time == kBossRunning && strikes(hpclock, kPollSeconds * kTicksPerSecond)) {
    core::send(request::BossHitPoints{request::BossHitPoints::Action::Ask});
  }
}

void BossView::onStartAnswer() {
  // A fight is about to start, and a further answer must not clear the busy state or start a
  // second flash.
  if (flash_) return;
  switch (StartAnswer{state::boss_i_couldbegin}) {
    case StartAnswer::Begin:
      if (bossmode_ != Mode::Lobby) break;
      flash_ = lobby_->addSprite("Button/bt_shan.png", {BossLobby::kStartButton, 10});
      flash_->run(act::sequence(
          {act::blink(0.5, 8), act::fadeOut(0.5), act::call([this] { startgame(); }), act::remove()}));
      // The screen stays busy during the flash; startgame() clears that at its end.
      return setBusy(true);
    case StartAnswer::NoIngots: refuse("元宝不足!"); break;
    case StartAnswer::Reload:
    // Also leaves the screen busy, until showmainmenu() receives the lobby asked for here.
    case StartAnswer::ReloadToo: return reloadLobby();
  }
  setBusy(false);
}

void BossView::onHitPoints() {
  if (!fight_) return lobby_->showHitPoints(state::boss_i_s_hp);
  fight_->showHitPoints();
  if (state::boss_i_s_hp == 0) fight_->win();
}

void BossView::onEventOver() {
  // The callback given to the fight reloads the lobby itself, so the request is sent from here
  // only when no fight is still being played.
  if (fight_ && !fight_->over()) {
    fight_->win();
  } else {
    core::send(request::BossLobby{});
  }
  // Without the flash startgame() will not run, so the busy state has to be cleared here instead.
  if (flash_) {
    flash_.remove();
    setBusy(false);
  }
  if (bossmode_ == Mode::Lobby || bossmode_ == Mode::Fight) showresult();
}

void BossView::onOffers() {
  // A change of category is answered here too, and then the page that is already open is only
  // filled again.
  if (!exchange_) exchange_ = open<MeritExchange>(5, *this, cardbuilt_);
  exchange_->showdh();
  lobby_->hide();
  setBusy(false);
}

// What each touch does.

void BossView::StartIsPressed() {
  if (!idle()) return;
  if (state::boss_time < kBossRunning) return refuse("兵临城下暂未开启!");
  if (state::boss_time > kBossRunning) return refuse("兵临城下于每日13:00与21:00准时开启!");
  if (state::boss_number == 0 && state::money < kPaidTryPrice) return refuse("主公,元宝数量不足!");
  play(sound::kClick);
  ask(request::StartBossFight{}, state::BossView3);
}

void BossView::DuiIsPressed() {
  if (!idle()) return;
  play(sound::kClick);
  // Set before the answer comes, since myUpdate() drops offers that arrive in any other mode.
  bossmode_ = Mode::Exchange;
  ask(request::MeritOffers{}, state::BossView6);
}

void BossView::CancelIsPressed() {
  play(sound::kClick);
  bossmode_ = Mode::Lobby;
  result_.remove();
}

void BossView::closeExchange() {
  // Reached from the corner and the back key in several modes, hence the test for a page. A page
  // with an open dialog or a pending request stays.
  if (!exchange_ || !exchange_->idle()) return;
  stopEffects();
  play(sound::kClick);
  bossmode_ = Mode::Lobby;
  exchange_.remove();
  lobby_->show();
}

void BossView::onTap(Point at) {
  // The corner leaves the screen from the lobby and closes the page from the exchange. During a
  // fight no tap gets through.
  if (fight_ || (bossmode_ == Mode::Lobby && tapReturn(at, kCorner)) || tapBottomBar(at)) return;
  if (kCorner.contains(at)) closeExchange();
}

void BossView::onBackKey() {
  if (bossmode_ == Mode::Lobby) return leaveFor(Route::Hub);
  closeExchange();
}

}  // namespace screens::events
