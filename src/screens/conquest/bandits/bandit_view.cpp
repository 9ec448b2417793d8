/*
 * Shows the bandits' lairs and, once one is entered, its steps. Touches send requests, and
 * `myUpdate` acts on the flags that the replies raise: the list of lairs builds or refreshes the
 * overview, and an entry opens the steps over it. `setMode` clears away what does not belong to
 * the new mode, while `countDown` lowers the waiting times in the shared state once a second.
 */
#include "screens/conquest/bandits/bandit_view.h"

#include "core/protocol/requests/conquest.h"
#include "core/state/conquest.h"
#include "core/state/lord.h"
#include "screens/conquest/bandits/lair_dialogs.h"

namespace screens::conquest {
namespace {

constexpr Picture kFrame[] = {
    {"Background/bg_big480718.png", {240, 441}}, {"Background/bg_guangbo.png", {240, 780, 1}},
    {"Background/bg_big474638.png", {240, 400}}, {"Title/jiaoni.png", {240, 686, 1}},
    {"Button/thing_x.png", {451, 693, 2}},       {"Background/newst1.png", {240, 616, 1}},
};

// Taps count y from the top, sprites from the bottom: the cross at 693 lies at 800 - 693 = 107,
// inside this zone.
constexpr Zone kCloseCorner{.left = 420, .top = 78, .bottom = 138};
// Fits the default tick of 0.05 seconds, as 20 * 0.05 = 1; change them together.
constexpr int kTicksPerSecond = 20;

// Counts on from one visit to the next.
int ticks = 0;

}  // namespace

// What is shown.

BanditView::BanditView() : Screen({.touch_priority = kBeforeMenus}) {
  addSprites(kFrame);
  addBottomBar({.z = 2});
}

// Needs `overview_`, so it must not be called before the first list of lairs has arrived. The
// steps survive every mode but the overview, though their list takes touches only in `Inside`.
void BanditView::setMode(Mode mode) {
  bandmode_ = mode;
  dialog_.remove();
  stage_.remove();
  overview_->setVisible(mode == Mode::Overview);
  overview_->setStripTouchable(true);
  if (mode == Mode::Overview) steps_.remove();
  if (steps_) steps_->setListTouchable(mode == Mode::Inside);
}

// What each reply does.

void BanditView::onShown() {
  // Flags left up by an earlier visit would be taken for replies to this one. `ask` lowers the
  // third itself.
  lower(state::BanditView2, state::BanditView3);
  askForLairs();
}

void BanditView::askForLairs() { ask(request::BanditLairs{}, state::BanditView1); }

void BanditView::myUpdate() {
  if (answered(state::BanditView1)) onLairs();
  ++ticks;
  if (!overview_) return;
  if (answered(state::BanditView2)) onEntry();
  // The flag is taken first, so a reply that finds no steps open is used up and still ends the
  // busy state.
  if (answered(state::BanditView3) && steps_) onStep();
  countDown();
}

void BanditView::onLairs() {
  if (!overview_) {
    overview_ = add<LairOverview>({0, 0, 2}, *this, [this] { EnterIsPressed(); });
    initmarquee();
  }
  resources_.refresh();
  overview_->refresh();
  setMode(Mode::Overview);
}

void BanditView::onEntry() {
  play(music::kBandits);
  resources_.refresh();
  // Entry was not granted: the mode stays as it is.
  if (!state::band_yorn) return;
  steps_.remove();
  steps_ = open<LairSteps>(
      kStepsZ, showlair(), [this](int step) { GoIsPressed(step); }, [this] { XIsPressed(); });
  setMode(Mode::Inside);
}

void BanditView::countDown() {
  if (ticks < kTicksPerSecond) return;
  ticks = 0;
  for (int& seconds : state::band_time) {
    if (seconds > 0) --seconds;
  }
  bool arrived = false;
  for (int& seconds : state::band_guanqiatime) {
    // True only on the way from 1 to 0, so a step that has long been at 0 does not cause a refresh
    // each second.
    if (seconds > 0 && --seconds == 0) arrived = true;
  }
  if (!steps_) return overview_->showCountdown();
  steps_->showCountdowns();
  if (arrived) steps_->refresh();
}

// What each touch does.

void BanditView::EnterIsPressed() {
  using enum core::LairState;
  // Keeps a second tap from sending another request or opening a second dialog.
  if (busy() || dialog_) return;
  switch (overview_->lairState()) {
    case Spent:
    case Locked: play(sound::kError); break;
    case Free:
    case FreeUnderWay:
    case PaidUnderWay: Enter2IsPressed(); break;
    default: showmenubt2();
  }
}

void BanditView::showmenubt2() {
  const int cost = core::reentryCost(showlair());
  if (state::food < cost) return refuse(fmt::format("军粮不足,需要军粮{}", cost));
  play(sound::kClick);
  // The strip under the dialog must not react; `setMode` makes it touchable again, whether the
  // player pays or declines.
  overview_->setStripTouchable(false);
  dialog_ = open<ReentryDialog>(
      kReentryZ, cost, [this] { Enter2IsPressed(); },
      [this] {
        play(sound::kClick);
        setMode(Mode::Overview);
      });
}

void BanditView::Enter2IsPressed() {
  play(sound::kClick);
  // Closes the dialog, if the entry came through it, before the request goes out.
  setMode(Mode::Overview);
  ask(request::EnterLair{showlair()}, state::BanditView2);
}

void BanditView::XIsPressed() {
  if (busy() || bandmode_ != Mode::Inside || rewarding_) return;
  play(sound::kClick);
  play(music::kCity);
  // The steps stay on view until the reply comes; `onLairs` then returns to the overview, which
  // removes them.
  askForLairs();
}

void BanditView::onTap(Point at) {
  if (bandmode_ == Mode::Overview && tapReturn(at, kCloseCorner)) return;
  if (bandmode_ == Mode::Battle || !tapBottomBar(at)) return;
  // This screen's `Exit` is the plain `ToHub`, so `leaveFor` does not bring back the city's music.
  if (bandmode_ == Mode::Inside && tabAt(at) != Route::Conquest) play(music::kCity);
  // The screen lasts until the end of the step; being busy makes `EnterIsPressed` and `XIsPressed`
  // ignore touches until then.
  setBusy(true);
}

void BanditView::onBackKey() {
  if (bandmode_ == Mode::Battle) return;
  leaveFor(Route::Hub);
  play(music::kCity);
}

}  // namespace screens::conquest
