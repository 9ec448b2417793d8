/*
 * Plays the mountain board game through its screen, by taps and by what is then drawn, tipped or
 * requested. Most climbs are scripted: answer() installs a canned reply in the practice server,
 * and the next tap makes the client ask for it. One test plays the server's own board instead.
 * Unqualified names such as mount_cur_j and money are the client's state, while server().lord() is
 * the server's side, so a test can change one without the other.
 */
#include "core/protocol/replies/events.h"
#include "core/protocol/requests/events.h"
#include "practice_server/features.h"
#include "practice_server/world/battle.h"
#include "practice_server/zone.h"
#include "screens/common/reward_names.h"
#include "support/journey.h"

namespace {

using engine::Point;
using practice::with;
using namespace state;
using namespace std::chrono_literals;

constexpr Point kDie{435, 755};
constexpr Point kRewards{50, 160};
constexpr Point kLeave{430, 160};

class MountainClimb : public Journey {
 protected:
  template <class Request>
  void answer(auto message) {
    // The handler keeps its own copy of the message, so it outlives this call. A later answer for
    // the same Request takes over, which the successive answerRoll calls rely on.
    server().zone().on<Request>([message](practice::Session& s) { s.reply(message); });
  }

  // Positions count from 1, as they do on the wire and on the counter.
  void answerRoll(int steps, int position, int type) {
    // The last value, mount_cur_num, stays at 5; the refusal test sets it to 0 itself to reach the
    // case where a roll costs ingots.
    answer<request::RollDie>(with<reply::MountainRoll, mount_touzi, mount_cur_j, mount_type, mount_cur_num>(
        steps, position, type, 5));
  }

  // In view coordinates.
  std::optional<Point> piece() { return game().peek().find(screens::rewardPicture(mount_hero)); }
};

TEST_F(MountainClimb, ChanceLeadsToABattleAndALostDuelSendsHimBack) {
  startOn("MountainView");
  shot("mountain-foot");
  answerRoll(6, 7, 2);
  answer<request::MountainChance>(with<reply::MountainEvent, mount_touzi, mount_cur_j, mount_type>(3, 10, 3));
  server().zone().on<request::MountainBattle>([](practice::Session& s) {
    auto fought =
        with<reply::MountainFight, mount_cur_j, mount_res_id, mount_res_num>(10, core::item::kGoldKey, 2);
    fillBattle(fought, fight(s.lord.army, raiseBandits(s.world, s.lord.army), s.world.dice, true));
    s.reply(fought);
  });
  tap(kDie);
  shot("mountain-roll");
  tap(kDie);
  game().wait(1);
  // This tap must not leave the mountain: the bandits' battle still has to follow.
  tap(kLeave);
  waitFor("流匪");
  game().wait(3);
  shot("mountain-battle");
  waitFor("金钥匙*2");
  shot("mountain-reward");
  tap(kDie);
  // Three taps on the die so far, yet one request: neither the running event nor the open reward
  // lets a new roll through.
  EXPECT_EQ(server().received<request::RollDie>().size(), 1U);
  tap("Button/queding2.png");
  EXPECT_EQ(piece().value().y, 440);

  answerRoll(1, 11, 4);
  answer<request::StartMountainDuel>(with<reply::MountainDuel, sports_enemy_troops>(100));
  // A negative mount_res_id is a retreat here: from tile 11, 8 steps back give tile 3.
  answer<request::EndMountainDuel>(with<reply::MountainDuelResult, mount_res_id, mount_cur_j>(-8, 3));
  tap(kDie);
  waitFor("山贼");
  shot("mountain-duel");
  waitFor("juanzhou:17");
  EXPECT_EQ(server().received<request::EndMountainDuel>().at(0).duel, request::EndMountainDuel::Duel::Lost);
  EXPECT_EQ(lastTip(), "主公,我军不敌对手,后退8步");
  EXPECT_EQ(piece().value().y, 600);

  tap(kRewards);
  game().wait(3);
  shot("mountain-heights");
  tap("Button/thing_xg.png");

  answerRoll(2, 5, 2);
  answer<request::MountainChance>(with<reply::MountainEvent, mount_touzi, mount_cur_j>(-4, 1));
  tap(kDie);
  waitUntil([&] { return lastTip() == "后退4步"; });
  EXPECT_EQ(piece().value().y, 760);

  answerRoll(-2, 1, 1);
  tap(kDie);
  EXPECT_EQ(lastTip(), "主公,已经到达终点!");
  tap(kLeave);
  EXPECT_EQ(screen(), "MainView");
}

TEST_F(MountainClimb, IsClosedToNovicesAndInTheHourBeforeTheReset) {
  start();
  const int level = std::exchange(server().lord().level, 24);
  startOn("MountainView");
  EXPECT_EQ(lastTip(), "25级开启定军山副本");
  EXPECT_EQ(screen(), "MainView");

  server().lord().level = level;
  // Lands at 05:30 on the next day, inside the closed hour. At 10:00, for example, the clock moves
  // on by 19h30min.
  server().advance(29h + 30min - std::chrono::seconds(server().lord().world.secondOfDay()));
  startOn("MountainView");
  EXPECT_EQ(lastTip(), "定军山每日5点~6点为重置阶段");
  EXPECT_EQ(screen(), "MainView");
}

TEST_F(MountainClimb, PlaysTheServersOwnBoardUntilItIsReset) {
  startOn("MountainView");
  practice::Lord& lord = server().lord();
  // Goes on until both hold: at least 22 rolls, so that some were paid, and tile 60 or higher. The
  // first 20 rolls are free and later ones cost 8 ingots, so 22 rolls must have cost 16.
  while (lord.timesToday(practice::Deed::MountainRoll) < 22 || mount_cur_j < 60) {
    shows("Button/queding2.png") ? tap("Button/queding2.png") : tap(kDie);
    game().wait(2);
  }
  EXPECT_EQ(lord.timesToday(practice::Deed::IngotsSpent),
            8 * (lord.timesToday(practice::Deed::MountainRoll) - 20));

  startOn("MountainView");
  shot("mountain-climb");
  server().advance(24h);
  tap(kDie);
  EXPECT_EQ(lastTip(), "定军山副本已重置,请重新进入");
  EXPECT_EQ(screen(), "MainView");
  const int ingots = lord.money;
  startOn("MountainView");
  EXPECT_EQ(mount_cur_j, 0);
  EXPECT_GT(money, ingots) << "yesterday's height is paid";
}

TEST_F(MountainClimb, RefusedRollsLeaveTheScreenUsable) {
  startOn("MountainView");
  for (const auto& [roll, tip] :
       {std::pair{-1, "主公,元宝不足!"}, {-2, "主公,已经到达终点!"}, {-3, "主公,暂时无法前进!"}}) {
    answerRoll(roll, 1, 1);
    tap(kDie);
    EXPECT_EQ(lastTip(), tip);
  }
  // Changes the client's state alone. With 7 ingots, one short of a roll's price, the client
  // refuses by itself and the request count stays at 3.
  mount_cur_num = 0;
  money = 7;
  tap(kDie);
  EXPECT_EQ(lastTip(), "主公,元宝不足!");
  EXPECT_EQ(server().received<request::RollDie>().size(), 3U);
}

TEST_F(MountainClimb, PutsThePieceOnItsTileAndDrawsNothingForBadValues) {
  start();
  // Opens a board where one tile, the one under the piece, differs from the rest, so its picture
  // can be found by name. Position 4 is index 3.
  const auto openOn = [&](int position) {
    auto board =
        with<reply::Mountain, mount_cur_j, mount_hero>(position, server().lord().army.seats[0].general);
    std::array<uint8_t, 999> tiles;
    tiles.fill(35);
    core::store(tiles, position - 1, 29);
    board.set<mount_tower>(tiles);
    answer<request::Mountain>(board);
    startOn("MountainView");
  };
  // Near the foot the piece rises 80 per tile (760 on tile 1, 600 on 3, 520 on 4). In the middle
  // it stays at 440, as on 501 and 991, and it rises again towards the top.
  for (const auto& [position, y] : {std::pair{4, 520}, {501, 440}, {991, 440}, {998, 200}}) {
    openOn(position);
    EXPECT_EQ(piece().value().y, y);
    EXPECT_NEAR(game().peek().find("Thing/hill29.png").value().y, y, 1);
  }
  shot("mountain-summit");
  openOn(999);
  tap(kDie);
  EXPECT_EQ(lastTip(), "主公,你已到达终点,请明日再来!");
  openOn(5000);
  EXPECT_FALSE(piece());
}

}  // namespace
