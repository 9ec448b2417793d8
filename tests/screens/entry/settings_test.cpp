/*
 * Works through the settings screen: its switches, help, announcements, renaming and account
 * switch. Results are read from the stored settings, the sounds played, the requests that reached
 * the server and the calls made to the host.
 */
#include "engine/settings.h"

#include "core/protocol/requests/entry.h"
#include "core/state/entry.h"
#include "engine/audio.h"
#include "practice_server/zone.h"
#include "support/journey.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

class SettingsScreen : public Journey {
 protected:
  // Expects the settings list unscrolled and no dialog open, since it finds the name field by its
  // place.
  void rename(std::string_view name) {
    tap("Button/lijixiugai.png");
    tap({240, 327});
    game().type(name);
    shot("settings-rename");
    tap("Button/queding.png");
  }
};

TEST_F(SettingsScreen, StoresTheSwitchesAndKeepsTheListWhereItIs) {
  startOn("SettingView");
  shot("settings-list");
  drag({100, 650}, {100, 300});
  const engine::Settings& stored = engine::director().settings();
  // The three heights hold only while the list stays where the drag left it; if a tap moved it
  // back, the next one would miss its switch.
  for (const auto& [key, y] : {std::pair{"music", 358}, {"effects", 498}, {"playaction", 638}}) {
    tap({349, y});
    // The default is true, so false can only come from a stored value.
    EXPECT_FALSE(stored.getBool(key, true)) << key;
  }
  shot("settings-switches");
  EXPECT_FALSE(shows("Button/yikaiqi.png"));

  // Takes up the sounds so far, so that the next look holds just those of the two taps.
  game().see();
  tap({349, 358});
  tap({349, 498});
  // One click, not two, as the effects are still off when the music is switched on.
  EXPECT_THAT(game().see().sounds,
              testing::ElementsAre("music/music_ogg/background.ogg", "music/music_ogg/uppoint_dianji.ogg"));
  tap({349, 358});
  EXPECT_FALSE(engine::director().audio().isMusicPlaying());
}

TEST_F(SettingsScreen, ShowsTheHelpAndTheAnnouncements) {
  startOn("SettingView");
  tap("Button/youxibangzhu_b.png");
  shot("settings-help");
  EXPECT_TRUE(shows("主公等级"));
  tap("Button/help_yangcheng1.png");
  shot("settings-help-growth");
  tap("Button/help_wanfa1.png");
  for (int i = 0; i < 2; ++i) drag({240, 680}, {240, 200});
  shot("settings-help-end");
  EXPECT_TRUE(shows("商城与活动"));
  tap({451, 67});

  tap("Button/chakangonggao.png");
  shot("settings-announcements");
  EXPECT_TRUE(shows("欢迎来到演武场"));
  tap("Button/thing_x.png");
  EXPECT_FALSE(shows("欢迎来到演武场"));
  tap({451, 67});
  EXPECT_EQ(screen(), "MainView");
}

TEST_F(SettingsScreen, SendsNoNameThatWouldArriveCut) {
  startOn("SettingView");
  // One name is too long, the other is short but has a traditional character. Both are refused
  // before anything is sent.
  for (const char* name : {"一二三四五六七", "刘備"}) {
    rename(name);
    EXPECT_EQ(lastTip(), "昵称格式错误了哦!");
    startOn("SettingView");
  }
  EXPECT_THAT(server().received<request::Rename>(), IsEmpty());

  state::name_num = 0;
  tap("Button/lijixiugai.png");
  EXPECT_EQ(lastTip(), "已经没有改名的机会了!");
}

TEST_F(SettingsScreen, StaysWhileARenameIsPending) {
  startOn("SettingView");
  server().zone().silence<request::Rename>();
  rename("玄德");
  // Neither the back key nor a tab may leave while the reply is outstanding.
  back();
  tap({55, 760});
  EXPECT_EQ(screen(), "SettingView");
}

TEST_F(SettingsScreen, LeavesTheAccountSwitchToTheHostOnChannel2) {
  start({.signed_in = true, .channel = 2});
  startOn("SettingView");
  tap("Button/biangengzhanghu_ve.png");
  // The host is called instead, and the game's own question does not appear.
  EXPECT_THAT(game().see().host, Contains("showSocial"));
  EXPECT_FALSE(shows("确定切换至登陆界面"));
}

}  // namespace
