// The skeleton of every screen: its tick, its busy indicator, the tap test and the ways out.
//
// A screen builds what is fixed in its constructor, asks for its data in `onShown`, reacts to the replies'
// flags in `myUpdate`, and tests its hit boxes in `onTap`. "screens/entry/hub/" is the model.
#pragma once

#include <optional>

#include "core/send.h"
#include "screens/common/routes.h"
#include "screens/common/toolkit.h"

namespace screens {

// A screen that must see a release before its buttons do. At 0, a button hides the touch from the screen.
constexpr int kBeforeMenus = -200;

// How a screen is left, by the back key and by `leaveFor`.
enum class Exit {
  ToHub,
  ToHubAndItsMusic,  // for a screen with music of its own: every way out starts the city's again
  Quiet,             // a click, and no transition
  FromTop,           // the hub comes down over it
};

struct ScreenOptions {
  Seconds tick = 0.05;
  int touch_priority = 0;
  Exit exit = Exit::ToHub;
  int busy_z = 30;
  // Off before the zone login, where a screen reads its own connections or none.
  bool handles_messages = true;
};

struct BottomBarOptions {
  int z = 5;
  std::optional<Route> own_tab;  // highlighted, and does nothing
  bool own_tab_leaves = false;   // unless this is set
  float edge = 720;              // taps below this line belong to the bar
};

class Screen : public Scene {
 public:
  // The indicator shows from the start, until the first reply has been handled.
  bool busy() const { return busy_.visible(); }
  void setBusy(bool busy) { busy_.setVisible(busy); }

  // Sends a request, and is busy until `answered` sees the flag that its reply raises.
  template <class Request>
  void ask(const Request& request, state::Flag& awaited) {
    awaited = false;
    core::send(request);
    setBusy(true);
  }

  // Takes the flag. If it was up, the screen is no longer busy.
  bool answered(state::Flag& flag);

  // Adds a panel at the centre of the screen.
  template <class T, class... Arguments>
  T& open(int z, Arguments&&... arguments) {
    return add<T>({kScreenCentre, z}, std::forward<Arguments>(arguments)...);
  }

  // Stops the effects and leaves with the page sound, or as the screen's `Exit` has it.
  void leaveFor(Route route);

  void onBack() final;

 protected:
  static constexpr Zone kReturnCorner{.left = 420, .top = 35, .bottom = 98};

  explicit Screen(const ScreenOptions& options = {});

  // The screen's own part of the tick, after the message handler has run.
  virtual void myUpdate() {}

  // A release less than 15 points from its press, on each axis. Points are in view coordinates.
  virtual void onTap(Point /*at*/) {}

  // The back key, except on the channel where it always quits. Override it to add guards.
  virtual void onBackKey() { leaveFor(Route::Hub); }

  // Override these for swipes and drags, and call them to keep the tap test.
  Claim onPress(const Touch& touch) override;
  void onRelease(const Touch& touch) override;
  static bool isTap(const Touch& touch);

  void addBottomBar(const BottomBarOptions& options = {});
  // The tab under a tap, if it is on the bar.
  std::optional<Route> tabAt(Point at) const;

  // Each is true if the tap was for it.
  bool tapBottomBar(Point at);
  bool tapReturn(Point at, const Zone& corner = kReturnCorner);

  // The announcement line. It runs behind the window of the bar that the screen lays over it.
  void initmarquee(int z = 0);

  static void lower(auto&... flags) { ((flags = false), ...); }

 private:
  Armature& busy_;
  Exit exit_;
  BottomBarOptions bar_;
};

}  // namespace screens
