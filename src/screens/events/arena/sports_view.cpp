/*
 * Drives the arena by request and reply: a touch sends a request with a state flag, and myUpdate()
 * acts once that flag reports the answer. The first record creates the lobby, the start button
 * leads through the search animation to the duel, and the duel's end sends its result and brings
 * the next record. The lobby is hidden during a duel, not destroyed, and comes back with the
 * result dialog on top.
 */
#include "screens/events/arena/sports_view.h"

#include "core/protocol/requests/events.h"
#include "core/state/events.h"
#include "core/state/lord.h"
#include "screens/common/result_scroll.h"
#include "screens/events/arena/arena_result.h"

namespace screens::events {
namespace {

constexpr Picture kFrame[] = {
    {"Background/bg_big480718.png", {240, 441}},
    {"Background/bg_guangbo.png", {240, 780, 1}},
    {"Background/bg_big474678.png", {240, 420, 1}},
    {"Button/thing_x.png", {451, 733, 1}},
    {"Title/jingji.png", {240, 728, 1}},
};

constexpr float kGuideLift = -83;  // there is no bottom bar under him

}  // namespace

// What is shown.

SportsView::SportsView() : Screen({.tick = kBallTick, .exit = Exit::ToHubAndItsMusic}) {
  addSprites(kFrame);
  addBottomBar();
  play(music::kBattle);
}

void SportsView::showgame() {
  lobby_->hide();
  duel_ = add<Duel>({0, 0, 10}, a2u(state::sports_name), [this](bool won) {
    // The result waits on the same flag as the first record, so its answer arrives in onRecord().
    ask(request::Arena{won ? request::Arena::Duel::Won : request::Arena::Duel::Lost}, state::SportsView1);
  });
  // Without the lesson the duel opens at once; with it, the duel waits until onRelease() opens it.
  if (!state::sports_isteach) return duel_->open();
  guide_.say("用手指左右移动,将球弹入对方阵营\n后方!点击屏幕开始游戏.", kGuideLift);
  guide_.point("3", {240, 200});
}

void SportsView::showmenuget() {
  play(music::kBattle);
  duel_.remove();
  lobby_->refresh();
  lobby_->show();
  result_.remove();
  result_ = open<ArenaResult>(5, [this] { XIsPressed(); });
  setBusy(false);
}

void SportsView::showd2() {
  // With the dialog already open, the reply is for a purchase made in it, so it is updated in
  // place.
  if (pills_) {
    announcePillBought();
    return pills_->refresh();
  }
  pills_ = open<PillDialog>(9, *this,
                            PillOptions{.kind = PillKind::Stamina,
                                        .close = [this] { XIsPressed(); },
                                        .on_use = [this] { pills_.remove(); },
                                        .refuses_use_while_busy = true});
}

// What each reply does.

void SportsView::onShown() {
  lower(state::SportsView2, state::SportsView3, state::SportsView4);
  ask(request::Arena{}, state::SportsView1);
}

void SportsView::myUpdate() {
  if (take(state::SportsView1)) onRecord();
  // What follows needs the lobby, which exists from the first record on.
  if (!lobby_) return;

  // The reply is looked at last, so one that comes early waits for the animation to end.
  if (loadanim_ && !loadanim_->playing() && answered(state::SportsView2)) {
    loadanim_.remove();
    state::couldbegin ? showgame() : refuse("体力值不足!");
  }
  if (answered(state::SportsView3)) showd2();
  if (answered(state::SportsView4)) showtip("使用成功");
}

// Every record but the first answers a match.
void SportsView::onRecord() {
  if (lobby_) return showOutcome(*this, state::sports_getnum >= 0, [this] { showmenuget(); });
  lobby_ = add<ArenaLobby>({0, 0, 4}, [this] { StartIsPressed(); });
  initmarquee();
  setBusy(false);
}

// What each touch does.

void SportsView::StartIsPressed() {
  if (busy() || !inLobby()) return;
  if (state::battle < 1) {
    play(sound::kError);
    return askForPills(*this, PillKind::Stamina);
  }
  play(sound::kClick);
  ask(request::StartArenaDuel{}, state::SportsView2);
  loadanim_ = addArmature("jingjiload", "1", {75, 400, 60});
}

// Closes the result and the pill dialog alike; clearing both makes inLobby() true again once no
// duel is left.
void SportsView::XIsPressed() {
  if (busy()) return;
  if (result_) stopEffects();
  play(sound::kClick);
  result_.remove();
  pills_.remove();
}

void SportsView::onRelease(const Touch& touch) {
  if (duel_ && duel_->waiting()) {
    // Cleared here too, so the next duel doesn't wait for a touch unless the state sets it again.
    state::sports_isteach = 0;
    guide_.hush();
    guide_.hidePointer();
    duel_->open();
  }
  Screen::onRelease(touch);
}

void SportsView::onTap(Point at) {
  // A duel swallows all taps. With a dialog open, the return button is skipped but the bottom bar
  // still answers.
  if (duel_ || (inLobby() && tapReturn(at))) return;
  tapBottomBar(at);
}

void SportsView::onBackKey() {
  if (!duel_) leaveFor(Route::Hub);
}

}  // namespace screens::events
