// What differs from one distribution channel to the next, from the splash to the way out.
#include <algorithm>

#include "support/journey.h"

namespace {

using engine::director;

constexpr engine::Point kOwnZone{240, 265};

// What the back key does on the hub.
enum class Leaving { HostAtOnce, AsksThenHost, AsksThenEnds };

// A field left out of a row takes its default here, so a row names just what sets its channel
// apart. Channel 11, for one, gives only its sign-in and thereby expects no logo, six seconds of
// splash and no calls.
struct Case {
  int channel;
  std::string_view logo;
  int splash_seconds = 6;
  bool signs_in_by_itself = true;
  std::vector<std::string> told;  // those of `kChannelMethods` that the host hears on the way to the hub
  Leaving leaving = Leaving::AsksThenEnds;
  bool confirms_switch = true;
  std::vector<std::string> told_of_switch;
  // Click sounds heard after the last tap of the switch, not over the whole switch.
  int switch_clicks = 1;
};

void PrintTo(const Case& each, std::ostream* out) { *out << each.channel; }

const Case kCases[] = {
    {.channel = 0,
     .leaving = Leaving::HostAtOnce,
     .confirms_switch = false,
     .told_of_switch = {"showSocial"}},
    {.channel = 1, .told = {"openfunction"}},
    {.channel = 2,
     .logo = "Background/logo_ve.png",
     .leaving = Leaving::AsksThenHost,
     .confirms_switch = false,
     .told_of_switch = {"showSocial"}},
    {.channel = 3, .logo = "Background/logo_m.png", .splash_seconds = 9, .told_of_switch = {"showSocial"}},
    {.channel = 4, .told = {"user_uid"}},
    {.channel = 5, .logo = "Background/logo_pam.png", .told_of_switch = {"showSocial2"}},
    {.channel = 7,
     .told = {"user_uid", "user_key", "executeZev"},
     .leaving = Leaving::HostAtOnce,
     .told_of_switch = {"showSocial"}},
    {.channel = 8, .told = {"pelunordonghua"}, .leaving = Leaving::AsksThenHost},
    {.channel = 9, .told_of_switch = {"showSocial"}, .switch_clicks = 2},
    {.channel = 10, .told_of_switch = {"showSocial"}, .switch_clicks = 2},
    {.channel = 11, .signs_in_by_itself = false},
};

// Calls outside this list are dropped before the comparison, so a method that a row expects must
// stand here too. `GetUserID` is in no row, so hearing it fails the comparison.
constexpr std::string_view kChannelMethods[] = {"pelunordonghua", "user_uid",    "user_key",
                                                "executeZev",     "GetUserID",   "openfunction",
                                                "showSocial",     "showSocial2", "ExitMyGame"};

// Cuts each call at its first parenthesis, so `GetUserID(xuande)` counts as `GetUserID`, while a
// call without one is kept whole. Order and repeats survive, and the comparisons with a row depend
// on both.
std::vector<std::string> channelCalls(const drive::Sight& sight) {
  std::vector<std::string> names;
  for (const std::string& call : sight.host) {
    const std::string name = call.substr(0, call.find('('));
    if (std::ranges::count(kChannelMethods, name) > 0) names.push_back(name);
  }
  return names;
}

class Channels : public Journey, public testing::WithParamInterface<Case> {
 protected:
  void watchSplash(const Case& expected) {
    shot("logo-" + std::to_string(expected.channel));
    EXPECT_EQ(bool(shows("Background/logo_")), !expected.logo.empty());
    EXPECT_TRUE(shows(expected.logo));
    // Looks one second before the splash is due to end: after 5 s by default, after 8 s for
    // channel 3.
    game().wait(expected.splash_seconds - 1);
    EXPECT_TRUE(game().peek().find("资源加载中,请稍候..."));
    game().wait(0.5);
    waitUntil([&] { return screen() == "EnterGame"; });
  }

  void switchAccount(const Case& expected) {
    startOn("SettingView");
    tap({349, 318});
    EXPECT_EQ(bool(shows("确定切换至登陆界面")), expected.confirms_switch);
    if (expected.confirms_switch) {
      // Empties what the first tap left, so that the click count and the calls below belong to the
      // confirming tap alone.
      game().see();
      tap("Button/queding.png");
    }
    const drive::Sight sight = game().see();
    EXPECT_EQ(channelCalls(sight), expected.told_of_switch);
    EXPECT_EQ(std::ranges::count(sight.sounds, "music/music_ogg/uppoint_dianji.ogg"), expected.switch_clicks);
    EXPECT_EQ(screen(), expected.confirms_switch ? "EnterGame" : "SettingView");
  }
};

TEST_P(Channels, LeadToTheHubAndSwitchTheAccountInTheirOwnWay) {
  const Case& expected = GetParam();
  start({.channel = expected.channel});
  watchSplash(expected);
  settle();
  EXPECT_EQ(bool(shows("请登陆游戏")), !expected.signs_in_by_itself);
  if (!expected.signs_in_by_itself) tap("Button/denglu.png");
  waitFor("请进入账号所在区");
  tap(kOwnZone);
  waitFor("SigninView");
  startOn("MainView");
  tap({93, 594});
  // Taking the calls here also keeps them out of the reading in `switchAccount`, which must find
  // only those of the switch.
  EXPECT_EQ(channelCalls(game().see()), expected.told);
  switchAccount(expected);
}

TEST_P(Channels, LeaveTheGameInTheirOwnWay) {
  const Case& expected = GetParam();
  start({.signed_in = true, .channel = expected.channel});
  back();
  if (expected.leaving != Leaving::HostAtOnce) tap("Button/queding.png");
  // Just one of two exits may happen: the director ends and the host hears no `ExitMyGame`, or the
  // host hears it once and the director runs on.
  const bool ends_itself = expected.leaving == Leaving::AsksThenEnds;
  EXPECT_EQ(director().ended(), ends_itself);
  EXPECT_EQ(std::ranges::count(channelCalls(game().see()), "ExitMyGame"), ends_itself ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Each, Channels, testing::ValuesIn(kCases));

}  // namespace
