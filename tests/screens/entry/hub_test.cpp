/*
 * Plays through the main view against a practice server and checks what is shown, which tip came
 * last, which requests arrived and what was asked of the host. A test first signs a lord in, then
 * acts by touch, by the back key, or by pushing a reply that nobody asked for. Screen and tests
 * share the state globals, so a test may also write there what a reply would have brought. A
 * silenced request stays unanswered, which holds the screen in its waiting state.
 */
#include <fmt/core.h>

#include "core/protocol/replies/entry.h"
#include "core/protocol/replies/events.h"
#include "core/protocol/requests/entry.h"
#include "core/protocol/requests/events.h"
#include "core/state/handover.h"
#include "core/state/lord.h"
#include "core/state/social.h"
#include "practice_server/zone.h"
#include "support/journey.h"

namespace {

using namespace core::literals;
using practice::with;
using testing::Contains;

constexpr engine::Point kHeader{200, 100};
constexpr engine::Point kPackIcon{50, 205};
constexpr engine::Point kRightArrow{455, 530};
constexpr engine::Point kLevelRushIcon{395, 570};

class Hub : public Journey {
 protected:
  // The server's lord is changed in the prepare step, so the level is already in place when the
  // client signs in.
  void startAsNewLord(int level) {
    start({.account = "new", .signed_in = true, .prepare = [=](practice::Server& server) {
             server.lord("new").level = level;
             server.lord("new").inTeaching = false;
           }});
  }

  template <class Reply>
  void push(const Reply& reply) {
    // The reply goes out unasked. Without settling, an expectation right after it could still look
    // at the old picture.
    server().pushBody(reply.body());
    settle();
  }
};

TEST_F(Hub, TurnsTheMapOnlyForALongEnoughSwipeInsideIt) {
  start();
  // Three swipes mark the limits: 20 points to the left are too few, a long one that ends at
  // height 640 leaves the map, and 21 points turn it.
  drag({240, 520}, {220, 520});
  drag({240, 520}, {100, 640});
  EXPECT_FALSE(shows("heishiB"));
  drag({240, 520}, {219, 520});
  EXPECT_TRUE(shows("heishiB"));
  tap({25, 530});
  EXPECT_FALSE(shows("heishiB"));
}

TEST_F(Hub, GatesBuildingsByLevelAndIgnoresASlippedPress) {
  startAsNewLord(3);
  shot("hub-camp");
  tap("Button/jiaoni.png");
  EXPECT_EQ(lastTip(), "达到10级后开启");
  tap(kRightArrow);
  const engine::Point arena = *game().peek().find("Button/jingjiB.png");
  // The tip is still the camp's, which shows that a slip of 10 by 10 pressed nothing. At 10 by 9
  // the arena answers with its own tip for level 4. The mountain below does take the 10 by 10
  // slip.
  drag(arena, arena + engine::Point{10, 10});
  EXPECT_EQ(lastTip(), "达到10级后开启");
  drag(arena, arena + engine::Point{10, 9});
  EXPECT_EQ(lastTip(), "达到4级后开启");
  const engine::Point mountain = *game().peek().find("Button/dingjunshan.png");
  drag(mountain, mountain + engine::Point{10, 10});
  EXPECT_EQ(lastTip(), "主公,等级达到25级开启定军山副本!");
  EXPECT_EQ(screen(), "MainView");
}

TEST_F(Hub, CountsTheRefillsDownAndAddsThePoints) {
  start();
  state::task = 5;
  push(with<reply::Statistics, reply::task_seconds>(3));
  // Read after the push, so that the expected figure counts from whatever the reply left there.
  const int energy = state::task;
  EXPECT_TRUE(shows("下一点恢复: "));
  shot("hub-info");
  // Four seconds outlast the 3 that were pushed, so one point must have been added, both here and
  // on the map behind.
  game().wait(4);
  EXPECT_TRUE(shows(fmt::format("精力: {} / 258", energy + 1)));
  EXPECT_FALSE(shows("Background/bg.png"));
  back();
  EXPECT_TRUE(shows("Background/bg.png"));
  EXPECT_TRUE(shows(fmt::format("{}/258", energy + 1)));
  EXPECT_FALSE(shows("xinxitongji"));
}

TEST_F(Hub, AsksForTheBossEveryTenSecondsOfHisCountdown) {
  start();
  // Unanswered requests bring no new time, so the pushed 25 seconds run down undisturbed. Requests
  // from signing in are cleared, as only those of the countdown may be counted.
  server().zone().silence<request::BossCountdown>();
  server().clearRequests();
  push(with<reply::BossCountdown, state::boss_time>(25));
  game().wait(26);
  EXPECT_EQ(server().received<request::BossCountdown>().size(), 3U);
}

TEST_F(Hub, OpensTheTreasureBoxOnce) {
  start();
  tap(kRightArrow);
  tap({280, 545});
  EXPECT_THAT(lastTip(), testing::StartsWith("获得"));
  EXPECT_FALSE(shows("zhuyedonghua:9"));
  // The same spot again: the count of one request shows that an opened box sends nothing more.
  tap({280, 545});
  EXPECT_EQ(server().received<request::TreasureBox>().size(), 1U);
}

TEST_F(Hub, SellsEachOfferOfTheBlackMarketOnce) {
  start();
  tap(kRightArrow);
  tap("Button/heishiB.png");
  const int before = state::money;
  // The spot is kept because the second tap must hit the same offer, whatever its button looks
  // like once it is sold.
  const engine::Point buy = *game().peek().find("Button/goumai2.png");
  tap(buy);
  shot("hub-market");
  EXPECT_EQ(lastTip(), "购买成功");
  EXPECT_LT(state::money, before);
  tap(buy);
  EXPECT_EQ(lastTip(), "已经购买!");
  tap("Button/lijishuaxin.png");
  EXPECT_TRUE(shows("剩余刷新次数:49"));
  EXPECT_FALSE(shows("yishou2"));
  // Only the client's own figure is lowered, so it is the client that finds 14 too little for
  // another refresh.
  state::money = 14;
  tap("Button/lijishuaxin.png");
  EXPECT_EQ(lastTip(), "元宝不足!");
  back();
  EXPECT_FALSE(shows("blackshop"));
}

TEST_F(Hub, BackKeyDoesNotExitWhileTheMarketIsAwaited) {
  start();
  server().zone().silence<request::BlackMarket>();
  tap(kRightArrow);
  tap("Button/heishiB.png");
  // On this channel the back key would otherwise exit at once, so a key pressed while the reply is
  // awaited must be swallowed.
  back();
  EXPECT_THAT(game().history().host, testing::Not(Contains(testing::HasSubstr("ExitMyGame"))));
}

TEST_F(Hub, TellsOfAGiftCodeThoughThePackWasClosed) {
  start();
  // An answer of 1 means a used code and gives only a tip, while 0 brings the reward card. Both
  // must work without the pack, since the reply can arrive after it was closed.
  push(with<reply::GiftCode, state::CDK_yorn>(1));
  EXPECT_EQ(lastTip(), "激活码已经使用");
  push(with<reply::GiftCode, state::CDK_yorn>(0));
  EXPECT_TRUE(shows("Title/shouhuojiangli2.png"));
}

TEST_F(Hub, RedeemsAGiftCode) {
  start();
  tap(kPackIcon);
  shot("hub-pack");
  const auto redeem = [&](std::string_view code) {
    // A refused code leaves the dialog open, and then the tap that opens it must be left out.
    if (!shows("intput")) tap({379, 488});
    tap("Thing/input.png");
    game().type(code);
    shot("hub-code");
    tap("Button/queding.png");
  };
  // This code has 23 characters, one too few. Its text stays in the field, so the next typing adds
  // the 1 that completes it to 24, and the rest is cut off.
  redeem("KINGDOMSPRACTICEGIFT000");
  EXPECT_EQ(lastTip(), "请输入正确激活码!");
  redeem("1 and more than fits");
  EXPECT_EQ(lastTip(), "兑换成功");
  shot("hub-gift");
  back();
  redeem("KINGDOMSPRACTICEGIFT0002");
  EXPECT_EQ(lastTip(), "已经领取相同礼包,请勿重复领取");
  EXPECT_TRUE(shows("Title/dali.png"));
}

// The pack stays in sight under the code's dialog, but only the dialog's close mark closes anything.
TEST_F(Hub, ThePacksCloseMarkTakesNoPressWhileTheCodesDialogStandsOverIt) {
  start();
  tap(kPackIcon);
  tap({379, 488});
  EXPECT_TRUE(shows("Thing/intput.png"));
  tap("Button/thing_xg.png");
  EXPECT_TRUE(shows("Thing/intput.png"));
  tap("Button/thing_x.png");
  EXPECT_FALSE(shows("Thing/intput.png"));
  // The same press as before the dialog was closed. That it works now shows that the dialog alone
  // had held it back.
  tap("Button/thing_xg.png");
  EXPECT_FALSE(shows("Button/thing_xg.png"));
}

TEST_F(Hub, LeadsThroughTheNewPlayersTasks) {
  startAsNewLord(4);
  tap(kPackIcon);
  EXPECT_TRUE(shows("城池等级提升至4级"));
  shot("hub-task");
  tap("Button/lingqu.png");
  EXPECT_TRUE(shows("进行1次竞技"));
  tap("Button/qianwang.png");
  EXPECT_FALSE(shows("help.png"));

  // Task 23 is to finish all the others, so its button leads nowhere and the task stays in sight.
  push(with<reply::NewPlayerTask, state::main_tag>(23));
  tap("Button/qianwang.png");
  EXPECT_TRUE(shows("完成所有新手任务"));

  // The tasks are numbered from 0 to 23, and 24 says that all are done. The numbers just outside,
  // -1 and 25, must show no task at all.
  for (const int outside : {-1, 25}) {
    push(with<reply::NewPlayerTask, state::main_tag>(outside));
    EXPECT_FALSE(shows("help.png"));
  }
  push(with<reply::NewPlayerTask, state::main_tag>(24));
  EXPECT_EQ(lastTip(), "已完成所有新手任务!");
  EXPECT_TRUE(shows("dalibao:1"));
}

// The rewards are kept as ids, so their names and pictures depend on the game tables.
TEST_F(Hub, NamesAndPicturesTheTasksRewards) {
  // A task that gives two of these rewards has a row for each, as task 0 has.
  const std::tuple<int, const char*, const char*> cases[] = {
      {0, "星魂石", "xhs"},   {0, "小活体丸", "xhtw"},  {1, "银钥匙", "yys"},     {1, "铜钥匙", "tys"},
      {2, "金钥匙", "jys"},   {2, "大祈祷石", "dqds"},  {5, "小祈祷石", "xqds"},  {5, "小养精丸", "xyjw"},
      {7, "诛魂斩", "s_zhz"}, {8, "大历练魄", "dlld"},  {12, "小养成魄", "xjps"}, {17, "内政令碎片", "nzlsp"},
      {18, "魔灵石", "mls"},  {18, "大养成魄", "djps"}, {20, "美人计", "s_mrj"},  {22, "金条", "jt"},
      {22, "天灵石", "jtls"},
  };
  start();
  for (const auto& [task, name, picture] : cases) {
    push(with<reply::NewPlayerTask, state::main_tag>(task));
    EXPECT_TRUE(game().peek().find(name)) << name;
    EXPECT_TRUE(shows(fmt::format("Handbook/Equip_Small/Things/{}.png", picture)));
  }
}

TEST_F(Hub, PassesOneChatLineAtATime) {
  start();
  // Does by hand what a chat message does: it fills the first place and raises the flag that tells
  // the view of a new line.
  const auto say = [this](const core::Gb& words) {
    state::talkinfo2name[0] = "孟德"_gb;
    state::talkinfo2[0] = words;
    state::MainView7 = true;
    settle();
  };
  say("对酒当歌"_gb);
  // Overwrites the first place while the first line is still passing. That line must go on
  // unchanged, and the second is dropped rather than kept for later: after 4 seconds nothing by
  // this speaker is left.
  say("人生几何"_gb);
  shot("hub-chat");
  EXPECT_TRUE(shows("孟德:对酒当歌"));
  game().wait(4);
  EXPECT_FALSE(shows("孟德"));
  say("譬如朝露"_gb);
  EXPECT_TRUE(shows("孟德:譬如朝露"));
}

// The passing line is one line high: a line break from the server drew its second line below the strip.
TEST_F(Hub, PassesAChatLineOnOneLineWhateverBytesItHolds) {
  start();
  state::talkinfo2name[0] = core::Gb::fromBytes("A\nB");
  state::talkinfo2[0] = core::Gb::fromBytes("one\ntwo\r\tthree");
  state::MainView7 = true;
  settle();
  // One space stands for each control character, so the \r\t between the last two words leaves
  // two.
  EXPECT_TRUE(shows("A B:one two  three"));
  for (const drive::Seen& seen : game().peek().texts)
    EXPECT_EQ(seen.what.find_first_of("\n\r\t"), std::string::npos) << seen.what;
}

TEST_F(Hub, PaysTheLevelRewardsStepByStep) {
  startAsNewLord(50);
  tap(kLevelRushIcon);
  shot("hub-level");
  tap("Button/lingqu.png");
  EXPECT_TRUE(shows("达到80级领取"));
  tap("Button/weidacheng.png");
  EXPECT_EQ(lastTip(), "尚未达成领取条件!");
  tap("Button/thing_xg.png");
  // With the dialog shut, a step of 11 must leave nothing of the level rewards on the map.
  push(with<reply::LevelReward, state::main_isok>(11));
  EXPECT_FALSE(shows("shengjijiangli"));
}

TEST_F(Hub, WarnsBeforeGoingOutEndsATruce) {
  start();
  // 3725 seconds are 3600 + 120 + 5, shown as 1 hour and 2 minutes; the 5 seconds are dropped.
  push(with<reply::Territories, state::manor_xz_time>(3725));
  EXPECT_TRUE(shows("休战剩余时间约为: 1小时2分"));
  shot("hub-truce");
  tap("Button/queding.png");
  const auto sent = server().received<request::GoOut>();
  // Stops the test here if nothing was sent, as sent[0] would then read past the end.
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_EQ(sent[0].truce, request::GoOut::Truce::GiveUp);
}

TEST_F(Hub, BackKeyExitsAtOnceOnTheStandardChannel) {
  start();
  back();
  EXPECT_THAT(game().history().host, Contains(testing::HasSubstr("ExitMyGame")));
}

TEST_F(Hub, BackKeyAsksFirstOnOtherChannels) {
  start({.signed_in = true, .channel = 3});
  back();
  shot("hub-quit");
  tap("Button/fanhui.png");
  EXPECT_FALSE(engine::director().ended());
  back();
  tap("Button/queding.png");
  EXPECT_TRUE(engine::director().ended());
}

TEST_F(Hub, TakesOnlyTheTouchThatALessonAsksFor) {
  // The lesson is set in the client's state before signing in, because the server's lord is
  // prepared as one who is not being taught.
  state::isteach = true;
  state::newplayer_teach_step = 38;
  startAsNewLord(1);
  shot("hub-lesson");
  server().clearRequests();
  // {50, 251} lies one point beyond the {50, 250} that is accepted below, so it tests the very
  // edge of the allowed area.
  for (const engine::Point elsewhere : {kHeader, {425, 760}, {50, 251}}) tap(elsewhere);
  back();
  EXPECT_THAT(server().requestCodes(), testing::IsEmpty());
  EXPECT_TRUE(shows("newteach"));
  tap({50, 250});
  tap("Button/qianwang.png");
  EXPECT_FALSE(state::isteach);
}

TEST_F(Hub, RunsAnnouncementsBeforeHintsAndCarriesThemToTheNextScreen) {
  start();
  server().pushAnnouncement("今夜子时开战"_gb, 7);
  waitFor("今夜子时开战");
  const float x = game().peek().find("今夜子时开战")->x;
  startOn("MainView");
  // The text must go on from where it was, about 15 points further left. Had it started anew, it
  // would stand far from there.
  EXPECT_NEAR(game().peek().find("今夜子时开战")->x, x - 15, 5);
}

}  // namespace
