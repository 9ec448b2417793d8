/*
 * Plays the bandit lairs against the practice server: choosing a lair, paying to enter again,
 * marching, fighting and collecting prizes. Tests that need a special lord change him between
 * start and startOn, so the view opens on those values. Taps then drive the screen, and the
 * outcome is read from tips, pictures, the lord's record and the number of LairStep requests.
 * answerMarches replaces the server's reply to a march where the exact prize or timing matters.
 */
#include "core/protocol/replies/conquest.h"
#include "core/protocol/requests/conquest.h"
#include "practice_server/zone.h"
#include "support/journey.h"

namespace {

using testing::StartsWith;

constexpr engine::Point kEnter{240, 668};
constexpr engine::Point kClose{451, 107};
constexpr engine::Point kCardButton{240, 623};
constexpr engine::Point kLeader{371, 660};  // once the list is at its end
// Rows are 140 apart, so steps 0, 1 and 2 have their buttons at y 275, 415 and 555. This holds
// while the list is at its top.
constexpr engine::Point marchButton(int step) { return {371, 275 + 140 * step}; }

class BanditLairs : public Journey {
 protected:
  size_t sent() { return server().received<request::LairStep>().size(); }
  void scrollToEnd() { drag({250, 690}, {250, 370}); }
  void enterFirstLair() {
    startOn("BanditView");
    tap(kEnter);
  }
  void answerMarches(const reply::March& answer) {
    server().zone().on<request::LairStep>([=](practice::Session& s) { s.reply(answer); });
  }
};

TEST_F(BanditLairs, ASecondEntryIsPaidForAndALockedLairStaysShut) {
  start();
  practice::Lord& lord = server().lord();
  lord.level = 99;
  lord.food = 5999;
  startOn("BanditView");
  shot("lairs");
  drag({440, 183}, {30, 183});
  tap("Button/huangjinzhai4.png");
  EXPECT_TRUE(shows("jiaoni_xxopen"));
  shot("lairs-locked");
  // Nothing is checked right after this tap on the locked lair; the check for an empty list of
  // EnterLair requests further down covers it.
  tap(kEnter);
  drag({30, 183}, {440, 183});
  tap("Button/bowangpo1.png");
  tap(kEnter);
  EXPECT_EQ(lastTip(), "军粮不足,需要军粮6000");

  // Both the server's lord and the client's copy need the new value. Exactly 6000 is enough and
  // leaves 0, while 5999 was refused.
  lord.food = state::food = 6000;
  tap(kEnter);
  shot("lairs-pay");
  tap("Button/fanhui.png");
  EXPECT_THAT(server().received<request::EnterLair>(), testing::IsEmpty());
  tap(kEnter);
  tap("Button/queding.png");
  EXPECT_TRUE(shows("每次行军消耗30点军粮"));
  EXPECT_EQ(lord.food, 0);
  tap(kClose);
  EXPECT_TRUE(shows("jixujiaoni"));
}

TEST_F(BanditLairs, AGranaryFeedsTheMarchThatEarnsAGift) {
  start();
  server().lord().food = 9;
  enterFirstLair();
  shot("lairs-inside");
  tap(marchButton(1));
  shot("lairs-granary");
  tap("Button/shiyong2.png");
  // The granary adds 15000 to the 9 rations left. Using it must not start the march by itself, so
  // no step has been sent yet.
  EXPECT_TRUE(shows("15009"));
  EXPECT_EQ(sent(), 0);

  tap(marchButton(1));
  EXPECT_TRUE(shows("baodai"));
  EXPECT_TRUE(shows("行军中: "));
  shot("lairs-gift");
  tap("Button/lingjiang.png");
  waitFor("我军获得了");
  tap(kCardButton);
  tap(marchButton(1));
  scrollToEnd();
  tap(kLeader);
  EXPECT_EQ(lastTip(), "请先完成以上清剿!");
  EXPECT_EQ(sent(), 2);
  // Two requests have gone out, but the rations fell by just 10, from 15009 to 14999.
  EXPECT_EQ(server().lord().food, 14999);
}

TEST_F(BanditLairs, BeatingTheLeaderClearsTheLair) {
  startOn("BanditView");
  drag({440, 183}, {30, 183});
  tap("Button/nanyanggang1.png");
  tap(kEnter);
  scrollToEnd();
  shot("lairs-leader");
  tap("Button/lingqu.png");
  waitFor("我军获得了");
  tap(kCardButton);
  tap(kLeader);
  back();
  game().wait(2);
  EXPECT_TRUE(shows("Handbook/Big/zhangmancheng.png"));
  // The single request was sent before the leader was tapped. It also shows that back() did not
  // break off the battle, which is still on screen.
  EXPECT_EQ(sent(), 1) << "the leader's request waits for the battle";
  shot("lairs-battle");
  waitFor("Thing/baoxiang.png");
  tap("Button/lingjiang.png");
  EXPECT_TRUE(shows("我军获得了"));
  shot("lairs-card");
  tap(kCardButton);
  EXPECT_TRUE(shows("jiaoni_huijun"));
}

TEST_F(BanditLairs, AHungryLordMarchesAllTheWayToTheLeadersPrize) {
  start();
  server().lord().food = 0;
  enterFirstLair();
  tap(marchButton(0));
  tap("Button/shiyong2.png");

  // Whatever a step brings: a scroll, a battle, a gift, a card.
  const auto collect = [&] {
    // One thing can lead to another, as when a battle gives way to a gift and the gift to a card,
    // so the sweep runs twice. Any battle is waited out before the card is looked for, since the
    // card can lie beneath it.
    for (int round = 0; round < 2; ++round) {
      game().wait(3.5);
      waitUntil([&] { return !game().peek().shows("悍匪"); });
      if (shows("我军获得了")) tap(kCardButton);
      if (shows("Button/lingjiang.png")) tap("Button/lingjiang.png");
    }
  };
  for (const int step : {0, 0, 0, 1, 2}) {
    tap(marchButton(step));
    collect();
  }
  scrollToEnd();
  // The row just above the leader, one row height of 140 higher.
  tap({kLeader.x, kLeader.y - 140});
  collect();

  tap(kLeader);
  EXPECT_TRUE(shows("悍匪"));
  waitFor("Thing/baoxiang.png");
  tap("Button/lingjiang.png");
  EXPECT_TRUE(shows("我军获得了"));
  tap(kCardButton);
  EXPECT_TRUE(shows("zaicijinru"));
}

TEST_F(BanditLairs, OnlyTheFirstMarchIsClaimedBeforeTheArmyIsBack) {
  enterFirstLair();
  // The values match the keys in order: 20 for inter_numer, then the two arrays. The times give
  // the first march 60 and the second 9. After 3 seconds the second march is refused while the
  // first may be tapped again; a further wait of 10 outlasts the 9, and the second goes out.
  answerMarches(
      practice::with<reply::March, state::inter_numer, state::band_guanqia, state::band_guanqiatime>(
          20, std::array{30, 14, 0, 0, 0, 0}, std::array{60, 9, 0, 0, 0}));
  tap(marchButton(0));
  game().wait(3);
  EXPECT_THAT(lastTip(), StartsWith("恭喜主公,获得更多军粮! 军粮+150")) << "a reward with no id is rations";
  tap(marchButton(1));
  EXPECT_EQ(sent(), 1);
  tap(marchButton(0));
  EXPECT_EQ(sent(), 2);
  game().wait(10);
  tap(marchButton(1));
  EXPECT_EQ(sent(), 3);
}

TEST_F(BanditLairs, EquipmentIsFoughtForOverItsCard) {
  enterFirstLair();
  answerMarches(practice::with<reply::March, state::inter_id1>(11110030));
  tap(marchButton(0));
  waitFor("悍匪");
  // The card already lies under the battle, so this tap on its button must have no effect; the
  // card is still there when the battle ends.
  tap(kCardButton);
  waitUntil([&] { return !game().peek().shows("悍匪"); });
  EXPECT_TRUE(shows("我军获得了"));
  tap(kCardButton);
  EXPECT_FALSE(shows("我军获得了"));
  EXPECT_EQ(sent(), 1);
}

TEST_F(BanditLairs, CannotBeLeftWhileAMarchIsAwaited) {
  enterFirstLair();
  server().zone().silence<request::LairStep>();
  tap(marchButton(0));
  tap(kClose);
  // The one request for the list dates from opening the view. The close tap must not cause a
  // second while the march has no reply.
  EXPECT_EQ(server().received<request::BanditLairs>().size(), 1);
}

}  // namespace
