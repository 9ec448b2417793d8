/*
 * Plays arena duels from the lobby to the reward card. The practice server decides the troops and
 * the rewards, while the client plays the duel itself and reports how it ended. Tests replace
 * single handlers of the server to force a tie, a sure win or a reply without spoils, and compare
 * the last report with the troops in the shared state.
 */
#include "core/protocol/replies/events.h"
#include "core/protocol/requests/events.h"
#include "core/send.h"
#include "practice_server/features.h"
#include "practice_server/zone.h"
#include "support/journey.h"

namespace {

using Duel = request::Arena::Duel;
using practice::Session;

constexpr engine::Point kStart{240, 670};
constexpr engine::Point kCorner{451, 67};
constexpr engine::Point kShopTab{425, 760};

class Arena : public Journey {
 protected:
  // Nobody can score, so whoever has troops wins at once.
  void arrangeMatch(int own_troops, int enemy_troops) {
    server().zone().on<request::StartArenaDuel>([=](Session& s) {
      using namespace state;
      // The values follow the order of the fields named in the template: 1 lets the duel begin,
      // then come the own and the enemy's troops.
      s.reply(practice::with<reply::ArenaMatch, couldbegin, sports_self_troops, sports_enemy_troops>(
          1, own_troops, enemy_troops));
    });
  }

  float xOf(std::string_view picture) { return game().peek().find(picture).value().x; }
};

TEST_F(Arena, BuysStaminaLearnsTheGameAndWinsADecree) {
  start();
  // With no stamina left, the first tap on start leads to buying a pill and using it, not to a
  // duel.
  practice::Lord& lord = server().lord();
  lord.battle = 0;
  const int decrees = lord.count(core::item::kDecree);
  startOn("SportsView");
  shot("arena-lobby");

  tap(kStart);
  tap({380, 330});
  EXPECT_EQ(lastTip(), "购买成功");
  shot("arena-pills");
  tap({240, 330});
  EXPECT_EQ(lastTip(), "使用成功");

  // A release during the search must not skip the teaching.
  tap(kStart);
  tap({240, 400});
  waitFor("点击屏幕开始游戏");
  game().wait(3);
  // After 3 seconds the ball is still in the middle: the duel waits for a tap while the teaching
  // is shown.
  EXPECT_EQ(xOf("Thing/ball.png"), 240);
  shot("arena-teaching");

  tap({240, 400});
  game().wait(9);
  shot("arena-duel");
  // None of these three may leave a running duel.
  back();
  tap(kCorner);
  tap(kShopTab);
  ASSERT_EQ(screen(), "SportsView");

  // However it goes, the server is told of a win, so that its reward is seen.
  server().zone().silence<request::Arena>();
  waitUntil([&] { return server().received<request::Arena>().size() == 2; });
  // Equal troops are no win.
  const bool won = state::sports_self_troops > state::sports_enemy_troops;
  EXPECT_EQ(server().received<request::Arena>().back().duel, won ? Duel::Won : Duel::Lost);
  // Puts the usual rules back in place of the silence; without them the win would stay unanswered.
  practice::addArenaRules(server().zone());
  core::send(request::Arena{Duel::Won});

  waitFor("Title/chenggong.png");
  shot("arena-won");
  EXPECT_TRUE(shows("+10"));
  EXPECT_TRUE(shows("Title/jiaohuo.png"));
  EXPECT_EQ(lord.count(core::item::kDecree), decrees + 1);
  tap("Button/queding.png");
  EXPECT_TRUE(shows("Button/wuxianjingji.png"));
  EXPECT_TRUE(shows("100:"));
  tap(kCorner);
  EXPECT_EQ(screen(), "MainView");
}

TEST_F(Arena, TheFormationFollowsTheFingerUntilItIsLifted) {
  start();
  arrangeMatch(900, 900);
  startOn("SportsView");
  state::hero[4] = 0;
  tap(kStart);
  waitFor("Thing/ball.png");
  // Finds the footman right of the middle in the own row at height 560, or gives 0 if none is
  // drawn, which fails the comparison.
  const auto ownFootman = [&] {
    for (const drive::Seen& seen : game().peek().pictures) {
      if (seen.what == "Thing/footman.png" && seen.at.y == 560 && seen.at.x > 240) return seen.at.x;
    }
    return 0.0F;
  };
  game().wait(1.5);
  game().press({200, 600});
  game().move({203, 600});
  game().wait(0.25);
  game().release({203, 600});
  game().wait(0.5);
  // From 310 the quarter second under the finger takes him 32 points on. The half second after the
  // release must add nothing.
  EXPECT_NEAR(ownFootman(), 310 + 32, 2);
}

TEST_F(Arena, ATieIsLostAndAWinWithoutSpoilsSaysSo) {
  startOn("SportsView");
  arrangeMatch(0, 0);
  tap(kStart);
  waitFor("仍不敌对手");
  shot("arena-lost");
  EXPECT_EQ(server().received<request::Arena>().back().duel, Duel::Lost);
  EXPECT_TRUE(shows("-3"));
  tap(kStart);
  EXPECT_EQ(server().received<request::StartArenaDuel>().size(), 1U) << "the lobby lies under the dialog";
  tap("Button/queding.png");

  arrangeMatch(1, 0);
  // An empty reply stands for a win without any reward, hence +0.
  server().zone().on<request::Arena>([](Session& s) { s.reply(reply::Arena{}); });
  tap(kStart);
  waitFor("未能缴获任何战利品");
  EXPECT_EQ(server().received<request::Arena>().back().duel, Duel::Won);
  EXPECT_TRUE(shows("+0"));
}

TEST_F(Arena, ARefusalWaitsForTheSearchToEnd) {
  startOn("SportsView");
  server().lord().battle = 0;
  tap(kStart);
  EXPECT_TRUE(game().busy());
  // The refusal is already there during the search, but its tip may come only when the search is
  // over.
  waitUntil([&] { return !game().busy(); });
  EXPECT_EQ(lastTip(), "体力值不足!");
  EXPECT_FALSE(shows("Thing/ball.png"));
}

}  // namespace
