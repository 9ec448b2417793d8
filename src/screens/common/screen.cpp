/*
 * Runs a screen's timer and turns its touches into taps and its exits into scene changes. Each
 * tick handles messages, unless the options forbid it, and then calls `myUpdate`, where a screen
 * picks up its replies through `answered`. A release that passes `isTap` goes to `onTap`, which
 * can offer it to the bar or the corner; both end in `go`.
 */
#include "screens/common/screen.h"

#include <array>
#include <cmath>

#include "core/build_settings.h"
#include "core/common_update.h"
#include "core/state/handover.h"
#include "host/methods.h"
#include "screens/common/bottom_bar.h"
#include "screens/common/marquee.h"

namespace screens {
namespace {

constexpr float kTapSlop = 15;

struct Tab {
  Route route;
  int highlight_x;
};

// In order from left to right, since `tabAt` uses a tab's place on the bar as the index.
constexpr std::array<Tab, 6> kTabs{{{Route::Hub, 55},
                                    {Route::Tasks, 129},
                                    {Route::Bag, 203},
                                    {Route::Army, 277},
                                    {Route::Conquest, 354},
                                    {Route::Shop, 425}}};
using bottom_bar::kFirstTabX;
using bottom_bar::kTabWidth;

}  // namespace

Screen::Screen(const ScreenOptions& options)
    : busy_(addArmature("loading", "1", {kScreenCentre, options.busy_z})), exit_(options.exit) {
  setTouchPriority(options.touch_priority);
  // `handles_messages` is copied, because `options` may be gone by the time the timer runs.
  every(options.tick, [this, handles_messages = options.handles_messages] {
    if (handles_messages) core::commonUpdate();
    myUpdate();
  });
}

bool Screen::answered(state::Flag& flag) {
  if (!take(flag)) return false;
  setBusy(false);
  return true;
}

void Screen::leaveFor(Route route) {
  // Comes first, or it would cut off the sound that starts next.
  stopEffects();
  play(exit_ == Exit::Quiet && route == Route::Hub ? sound::kClick : sound::kPage);
  // The conquest screen starts a music of its own.
  if (exit_ == Exit::ToHubAndItsMusic && route != Route::Conquest) play(music::kCity);

  if (route == Route::Hub && exit_ == Exit::Quiet) return go(route, Transition::None);
  go(route, route == Route::Hub && exit_ == Exit::FromTop ? Transition::FromTop : Transition::FromLeft);
}

void Screen::onBack() {
  if (core::_TERRACE() != core::Channel::BackKeyExits) return onBackKey();
  host::ExitMyGame();
}

Claim Screen::onPress(const Touch& touch) {
  state::touch_X = touch.at.x;
  state::touch_Y = touch.at.y;
  return Claim::Share;
}

void Screen::onRelease(const Touch& touch) {
  if (isTap(touch)) onTap(touch.at);
}

bool Screen::isTap(const Touch& touch) {
  const Point travel = touch.at - touch.start;
  // Each axis is tested alone: a travel of (14, -14) is still a tap, (15, 0) is not.
  return std::abs(travel.x) < kTapSlop && std::abs(travel.y) < kTapSlop;
}

void Screen::addBottomBar(const BottomBarOptions& options) {
  bar_ = options;
  addSprite("Background/lb1.png", {240, 41, options.z});
  for (const Tab& tab : kTabs) {
    if (tab.route == options.own_tab) addSprite("Background/lb2.png", {tab.highlight_x, 41, options.z});
  }
  addSprite(bottom_bar::kPicture, {240, 41, options.z});
}

std::optional<Route> Screen::tabAt(Point at) const {
  if (at.y <= bar_.edge) return std::nullopt;
  // Only the height decides whether a tap is on the bar: one left of the first tab counts as the
  // hub's, one right of the last as the shop's.
  return kTabs[std::clamp<int>(core::toInt((at.x - kFirstTabX) / kTabWidth), 0, kTabs.size() - 1)].route;
}

bool Screen::tapBottomBar(Point at) {
  const std::optional<Route> tab = tabAt(at);
  // A tap on the screen's own tab is claimed although nothing happens, so that the caller does not
  // look for another use for it.
  if (!tab || (tab == bar_.own_tab && !bar_.own_tab_leaves)) return tab.has_value();
  if (exit_ != Exit::Quiet) {
    leaveFor(*tab);
  } else {
    // Only the corner and the back key are quiet.
    stopEffects();
    play(sound::kPage);
    go(*tab);
  }
  return true;
}

bool Screen::tapReturn(Point at, const Zone& corner) {
  if (!corner.contains(at)) return false;
  leaveFor(Route::Hub);
  return true;
}

void Screen::initmarquee(int z) { add<Marquee>({0, 0, z}); }

}  // namespace screens
