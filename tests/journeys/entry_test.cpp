// From the launch to the hub, and the ways back.
#include "core/protocol/requests/entry.h"

#include "core/state/connection.h"
#include "core/state/handover.h"
#include "core/state/tables.h"
#include "engine/input_box.h"
#include "engine/settings.h"
#include "host/host.h"
#include "practice_server/world/lord.h"
#include "practice_server/zone.h"
#include "support/journey.h"

namespace {

using namespace core::literals;
using engine::director;
using engine::Point;
using testing::Contains;
using testing::Not;
using testing::SizeIs;
namespace page = practice::page;

constexpr std::string_view kZoneList = "请进入账号所在区";
constexpr Point kOwnZone{240, 265};
// The boxes lie 58 apart, and the forms for registering, logging in and changing a password share
// these places, so a tap is right only once the wanted form is open.
constexpr Point kAccountBox{265, 288};
constexpr Point kPasswordBox{265, 346};
constexpr Point kMailBox{265, 404};
constexpr Point kNickBox{240, 626};
constexpr Point kSubmit{240, 515};

// Has only the one method.
struct Phone : host::Host {
  std::optional<host::Value> call(const host::Method& method, const host::Value&) override {
    if (std::string_view(method.name) != "checkNetworkInfo") return std::nullopt;
    return network;
  }
  // At 2 the launch stops at a retry button; at 1 that button leads to the question about the 3G
  // network.
  int network = 2;
};

class EntryFlow : public Journey {
 protected:
  void boot(const drive::Options& options, std::string_view until) {
    start(options);
    waitFor(until);
  }

  // Types into whatever box took the focus from the tap. The old text is emptied first so that a
  // second filling replaces it. A missing focus ends this helper, not the test that called it.
  void fill(Point box, std::string_view text) {
    tap(box);
    ASSERT_TRUE(director().focus());
    director().focus()->setText("");
    game().type(text);
  }

  // Needs the login screen. Tries a mail address without a dot in its domain first, which is
  // refused, then one with it. Callers go on from here without typing the account again.
  void registerAccount() {
    tap("Button/denglu.png");
    tap("Button/my_zhuce.png");
    fill(kAccountBox, "xuande");
    fill(kPasswordBox, "peach-garden");
    fill(kMailBox, "bei@shu");
    tap(kSubmit);
    EXPECT_EQ(lastTip(), "邮箱账号不合法");
    fill(kMailBox, "bei@shu.cn");
    tap(kSubmit);
    EXPECT_EQ(lastTip(), "注册成功");
  }

  // The history since the launch, which reading a sight does not empty, so counts taken from it
  // add up over a test.
  const std::vector<std::string>& hostCalls() { return game().history().host; }
};

TEST_F(EntryFlow, LeadsAVeteranFromTheSplashToTheHub) {
  start({});
  game().wait(5);
  EXPECT_EQ(screen(), "UpdateLayer");
  waitFor(kZoneList);
  EXPECT_TRUE(std::filesystem::exists(game().home() / "KTmaster/Practice/package.txt"));

  // The first zone is refused for its maintenance and the second because the account belongs
  // elsewhere; both leave the list open for the next tap.
  tap("火烧赤壁");
  EXPECT_EQ(lastTip(), "维护中,请稍后登陆!");
  tap("官渡之战");
  EXPECT_EQ(lastTip(), "请选择帐号所在区!");
  tap(kOwnZone);
  EXPECT_EQ(screen(), "test");

  waitFor("Title/dengludazhuanlun.png");
  EXPECT_TRUE(state::isinitkey);
  EXPECT_GT(state::shipin.front(), 0);
  tap({240, 540});
  waitFor("Title/shouhuojiangli");
  tap("Button/queding.png");
  tap({451, 67});
  EXPECT_EQ(screen(), "MainView");
  EXPECT_TRUE(shows("云中老将"));
}

TEST_F(EntryFlow, LeadsANewLordToTheTeaching) {
  boot({.account = "new"}, kZoneList);
  tap(kOwnZone);
  waitFor("AFirstName");
  // Each of the three taps brings up another faction, shu, qun and then wu; the last is what the
  // server must receive as 2.
  tap({400, 500});
  waitFor("输入昵称");
  EXPECT_TRUE(shows("Button/first_shu2.png"));
  shot("entry-shu");
  tap({400, 500});
  shot("entry-qun");
  tap({240, 500});

  tap("Button/kaiqizhengcheng.png");
  EXPECT_EQ(lastTip(), "请输入昵称!");
  tap("Button/sz1.png");
  EXPECT_FALSE(shows("输入昵称"));
  server().lord("rival").name = "孟德"_gb;
  for (const auto& [name, tip] : {std::pair{"孟德", "该昵称已存在!"}, {"刘備", "昵称格式错误!"}}) {
    fill(kNickBox, name);
    tap("Button/kaiqizhengcheng.png");
    EXPECT_EQ(lastTip(), tip);
  }
  // Seven characters are typed, but the server must get only the first six.
  fill(kNickBox, "江东小霸王孙策");
  shot("entry-wu");
  tap("Button/kaiqizhengcheng.png");

  waitFor("小将云平参见");
  EXPECT_EQ(state::newplayer_teach_step, 0);
  EXPECT_EQ(server().lord("new").name, "江东小霸王孙"_gb);
  EXPECT_EQ(server().received<request::CreateLord>().back().faction, 2);
}

TEST_F(EntryFlow, RegistersThenLogsInAndRemembersThePasswordEncrypted) {
  start({.channel = 12});
  shot("entry-logo");
  waitFor("请登陆游戏");
  shot("entry-login");
  registerAccount();
  tap({235, 450});
  EXPECT_THAT(hostCalls(), Contains("disclaimer"));

  fill(kPasswordBox, "?");
  tap(kSubmit);
  EXPECT_EQ(lastTip(), "密码错误!");
  tap("Button/denglu.png");
  fill(kPasswordBox, "peach-garden");
  tap(kSubmit);
  waitFor(kZoneList);
  tap(kOwnZone);
  waitFor("AFirstName");
  EXPECT_THAT(hostCalls(), Contains("GetUserID(xuande)"));
  EXPECT_THAT(director().settings().getString("user_key"), Not(testing::HasSubstr("peach")));

  // Back at the login, nothing is typed: reaching the zones shows that the stored password can be
  // turned back into the real one.
  startOn("EnterGame");
  tap("Button/denglu.png");
  waitFor(kZoneList);
}

TEST_F(EntryFlow, ChangesAPasswordOnlyForItsMailAddress) {
  boot({.channel = 12}, "请登陆游戏");
  registerAccount();
  tap("Button/my_gaimi.png");
  fill(kPasswordBox, "");
  EXPECT_TRUE(shows("请输入新密码"));
  shot("entry-form");
  fill(kPasswordBox, "three-visits");
  // The account connection is gone by the time the form is submitted, so the change must open a
  // new one.
  server().dropAccountConnections();
  for (const auto& [mail, tip] : {std::pair{"cao@wei.cn", "改密失败"}, {"bei@shu.cn", "改密成功"}}) {
    fill(kMailBox, mail);
    tap(kSubmit);
    EXPECT_EQ(lastTip(), tip);
  }
  tap(kSubmit);
  waitFor(kZoneList);
  shot("entry-zones");
}

TEST_F(EntryFlow, StartsTheSignInAgainAfterTenSecondsWithoutAUserId) {
  boot({.account = ""}, "正在获取帐号信息");
  game().wait(9);
  // One start after nine seconds and a second after ten pin the retry to the tenth second.
  EXPECT_EQ(std::ranges::count(hostCalls(), "startUserCenter"), 1);
  game().wait(1);
  EXPECT_EQ(std::ranges::count(hostCalls(), "startUserCenter"), 2);
}

TEST_F(EntryFlow, EntersTheOnlyZoneOfChannel20UnlessItIsInMaintenance) {
  boot({.channel = 20}, "请登陆游戏");
  registerAccount();
  // Set before the submit, because on this channel the login goes straight to its one zone and no
  // list is tapped.
  server().setZoneList({{"一区"_gb, practice::ZoneRow::State::Maintenance}});
  tap(kSubmit);
  EXPECT_EQ(lastTip(), "维护中,请稍后登陆!");

  server().setZoneList({{"一区"_gb}});
  tap("Button/denglu.png");
  tap(kSubmit);
  waitFor("AFirstName");
}

TEST_F(EntryFlow, ShowsTheStatusPagesInTheirOrder) {
  start({});
  server().setPage(page::kMinimumVersion, "101");
  server().setPage(page::kNotice, "今夜子时合服,敬请留意"_gb.bytes());
  // All three pages now have something to say, and the outdated version must win. The test then
  // takes them away one at a time: the version gives way to the notice, and the notice to the
  // maintenance page, where 12 and 30 are looked for separately.
  server().setPage(page::kMaintenance, "12A30");
  waitFor("版本更新,请升级游戏客户端!");
  shot("entry-outdated");

  server().setPage(page::kMinimumVersion, "100");
  startOn("EnterGame");
  EXPECT_TRUE(shows("今夜子时合服,敬请留意"));
  // A shorter page replaces a longer one, and an error's page is no page.
  for (const auto& [body, status] : {std::pair{"合服"_gb.bytes(), 200}, {"0", 404}}) {
    // A body of `0` means no notice, as used further down. If the 404's `0` were taken for the
    // page, the earlier notice would vanish and the check would fail.
    server().setPage(page::kNotice, body, status);
    startOn("EnterGame");
    EXPECT_TRUE(game().peek().find("合服"));
  }

  server().setPage(page::kNotice, "0");
  startOn("EnterGame");
  shot("entry-maintenance");
  EXPECT_TRUE(game().peek().find("12") && game().peek().find("30"));
  tap("Button/tuichu.png");
  EXPECT_TRUE(director().ended());
}

TEST_F(EntryFlow, FetchesTheStatusPagesOneAfterTheOther) {
  const std::vector<std::string> in_order{std::string(page::kMaintenance), std::string(page::kMinimumVersion),
                                          std::string(page::kNotice), std::string(page::kDefaultAccount)};
  const auto statusPagesAsked = [&] {
    std::vector<std::string> asked = server().pagesAsked();
    std::erase_if(
        asked, [&](const std::string& path) { return std::ranges::find(in_order, path) == in_order.end(); });
    return asked;
  };
  // Each page but the last comes slowly, so that a page asked for at once would overtake it.
  start({.prepare = [](practice::Server& server) {
    // Never answered, so the next page can be asked for only once this one times out.
    server.setPage(page::kMaintenance, "0", 200, practice::Delivery::Never);
    for (const auto path : {page::kMinimumVersion, page::kNotice})
      server.setPage(path, "00000", 200, practice::Delivery::Trickle);
  }});
  waitUntil([&] { return screen() == "EnterGame"; });
  game().wait(3);
  EXPECT_THAT(statusPagesAsked(), testing::ElementsAre(page::kMaintenance)) << "while the first page hangs";
  waitUntil([&] { return !game().busy(); });
  EXPECT_EQ(statusPagesAsked(), in_order);
  EXPECT_TRUE(shows("Background/weihu.png"))
      << "the maintenance page that never came leaves its buffer empty";
}

TEST_F(EntryFlow, LetsTheTestChannelIntoAnyZoneDuringMaintenance) {
  boot({.channel = 100, .prepare = [](auto& server) { server.setPage(page::kMaintenance, "12A30"); }},
       kZoneList);
  tap("官渡之战");
  waitFor("SigninView");
  EXPECT_EQ(state::useruid.text(), "veteran");
}

TEST_F(EntryFlow, AsksBeforeUsingAMobileNetworkAndGivesUpOnAMissingPackage) {
  start({});
  server().setPage(page::kPackage, "", 404);
  Phone phone;
  // `phone` is local and installed by address, so the former host is kept and put back before the
  // test ends.
  host::Host* desktop = host::installed();
  host::install(&phone);
  startOn("UpdateLayer");
  game().wait(10);
  shot("entry-no-network");
  phone.network = 1;
  tap("Button/chongshi.png");
  EXPECT_TRUE(shows("您正在使用3G网络进行游戏."));
  tap("Button/queding.png");
  waitFor("还未打开或连接,是否继续下载？");
  shot("entry-wlan");
  host::install(desktop);

  tap("Button/queding.png");
  EXPECT_TRUE(shows("网络连接失败,正在尝试重新连接."));
  waitFor(kZoneList);
  EXPECT_EQ(director().settings().getString("current-version-code"), "");
}

TEST_F(EntryFlow, StartsAgainWhenTheZoneRefusesOrTheAccountServerHangsUp) {
  boot({}, kZoneList);
  // The refusals are set one per login: a wrong zone leaves the list up for another tap, while a
  // failed login goes back to the splash.
  server().zone().refuseNextLogin(reply::ZoneLogin::Result::WrongZone);
  tap(kOwnZone);
  EXPECT_EQ(lastTip(), "请选择帐号所在区!");
  server().zone().refuseNextLogin(reply::ZoneLogin::Result::Failed);
  tap(kOwnZone);
  EXPECT_EQ(lastTip(), "请求超时,请重新登陆");
  EXPECT_EQ(screen(), "UpdateLayer");

  waitFor(kZoneList);
  server().dropAccountConnections();
  settle();
  EXPECT_THAT(hostCalls(), Contains("RestartMyGame"));
}

TEST_F(EntryFlow, RenamesTheLordAndSwitchesTheAccount) {
  boot({}, kZoneList);
  tap(kOwnZone);
  waitFor("SigninView");
  startOn("MainView");
  tap("Button/shezhi.png");
  tap("Button/lijixiugai.png");
  fill({240, 327}, "常山赵子龙也");
  tap("Button/queding.png");
  EXPECT_EQ(lastTip(), "恭喜主公,主公大名修改成功!");
  EXPECT_TRUE(shows("剩余修改次数1次"));

  tap("Button/biangengzhanghu.png");
  shot("entry-switch");
  tap("Button/queding.png");
  game().wait(2);
  EXPECT_TRUE(shows("请登陆游戏"));
  EXPECT_THAT(hostCalls(), Contains("showSocial"));
  // With `true` as the fallback, a missing setting would fail as well: the switch has to store
  // `false`.
  EXPECT_FALSE(director().settings().getBool("autoenter", true));

  tap("Button/denglu.png");
  waitFor(kZoneList);
  tap(kOwnZone);
  waitFor("SigninView");
  startOn("MainView");
  // The name is read after a fresh login, so it must have been kept by the server and not just by
  // the screen.
  EXPECT_TRUE(shows("常山赵子龙也"));
}

TEST_F(EntryFlow, RestartsAfterAKick) {
  start();
  server().kick();
  settle();
  EXPECT_EQ(lastTip(), "您的帐号在其他设备登陆,被踢下线");
  EXPECT_EQ(screen(), "UpdateLayer");
  waitFor(kZoneList);
  tap(kOwnZone);
  waitFor("欢迎来到演武场");
}

TEST_F(EntryFlow, LogsInAgainOverADroppedConnection) {
  boot({}, kZoneList);
  tap(kOwnZone);
  waitFor("SigninView");
  startOn("MainView");
  server().dropConnections();
  settle();
  startOn("SettingView");
  EXPECT_EQ(lastTip(), "重新连接成功,请刷新页面");
  // Exactly one new login may go out, although the drop is followed by a settle and a new screen.
  EXPECT_THAT(server().received<request::Relogin>(), SizeIs(1));
  back();
  EXPECT_TRUE(shows("云中老将"));
  EXPECT_FALSE(game().busy());
}

}  // namespace
