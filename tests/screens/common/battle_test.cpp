/*
 * Checks how a battle becomes a plan of turns and how the stage plays that plan. planRecorded
 * spreads the losses of a server's record over the turns, while planStaged makes up blows that fit
 * a wanted outcome. The plan tests need no screen and compare places, damages and endings; the
 * stage tests run a plan in the scene and watch the pictures and animations as time passes.
 */
#include "practice_server/world/battle.h"

#include <climits>
#include <numeric>

#include "core/state/lord.h"
#include "screens/common/battle/stage.h"
#include "support/journey.h"

namespace screens::battle {
namespace {

using testing::ElementsAre;

// Five generals a side in the first places and none in the others, equal power and no skills. The
// lord loses 500 of 1000, the enemy all 1000.
Record evenRecord() {
  Record record{.own_generals = {1, 1, 1, 1, 1},
                .enemy_generals = {1, 1, 1, 1, 1},
                .troops = {1000, 1000},
                .troops_left = {500, 0}};
  record.power.fill(1);
  record.skills.fill(-1);
  return record;
}

std::vector<int> order(const Plan& plan) {
  std::vector<int> places;
  for (const Turn& turn : plan.turns) places.push_back(turn.place);
  return places;
}

std::vector<int> blowsBy(Side side, const Plan& plan) {
  std::vector<int> blows;
  for (const Turn& turn : plan.turns) {
    // Tests whether a damage is present, not whether it is above zero, so a blow of 0 stays in the
    // list.
    if (turn.damage && sideOf(turn.place) == side) blows.push_back(*turn.damage);
  }
  return blows;
}

TEST(BattlePlan, SharesLossesByPowerAndLeavesTheRestToTheLast) {
  Record record = evenRecord();
  record.troops = {1000, 10};
  // The enemy's loss of 10 is shared by 1, 1, 0, 0, 1: a third is 3 rounded down, and the last
  // takes the remaining 4. The elements not named become 0, so the enemy has no power at all and
  // his last place deals the whole 500.
  record.power = {1, 1, 0, 0, 1};
  record.skills[0] = 33;
  record.skills[10] = 34;
  const Plan plan = planRecorded(record);
  EXPECT_THAT(order(plan), ElementsAre(0, 5, 1, 6, 2, 7, 3, 8, 4, 9));
  EXPECT_THAT(blowsBy(kOwn, plan), ElementsAre(3, 3, 0, 0, 4));
  EXPECT_THAT(blowsBy(kEnemy, plan), ElementsAre(0, 0, 0, 0, 500));
  EXPECT_EQ(plan.turns[0].move, Turn::Move::Skill);
  EXPECT_EQ(plan.turns[1].move, Turn::Move::Attack);
}

TEST(BattlePlan, SkipsEmptyDefendersInBothPhases) {
  Record record = evenRecord();
  // Entries from 5 on are the defenders. The lord lacks his second, the enemy his third and fifth.
  record.own_generals = {1, 1, 1, 1, 1, 1, 0, 1, 1, 1};
  record.enemy_generals = {1, 1, 1, 1, 1, 1, 1, 0, 1, 0};
  const Plan plan = planRecorded(record);
  // First the lord's five attack, and places 7 and 9 have no turn. From the ninth turn the enemy's
  // five attack, and place 1 has none.
  EXPECT_EQ(order(plan), (std::vector{0, 5, 1, 6, 2, 3, 8, 4, 5, 0, 6, 7, 2, 8, 3, 9, 4}));
  EXPECT_THAT(blowsBy(kOwn, plan), ElementsAre(200, 200, 200, 200, 200));
  EXPECT_THAT(blowsBy(kEnemy, plan), ElementsAre(100, 100, 100, 100, 100));
  EXPECT_EQ(plan.turns[1].move, Turn::Move::Guard);
  EXPECT_EQ(plan.lineup[7], "");
  // The eighth turn ends the first phase and brings the line-up of the second, where place 1 is
  // empty and 7 is filled.
  ASSERT_TRUE(plan.turns[7].relief);
  EXPECT_EQ((*plan.turns[7].relief)[1], "");
  EXPECT_NE((*plan.turns[7].relief)[7], "");
}

TEST(BattlePlan, EndsByWhatIsLeft) {
  struct Case {
    std::array<int, 2> left;
    size_t turns;
    Ending ending;
    bool won;
  };
  // Out of 1000, 901 left ends the battle at the winner's first blow and 900 plays all ten turns.
  // Equal remainders end as Victory without being won. 1000 - INT_MIN doesn't fit an int, so the
  // last case covers losses beyond its range.
  for (const Case& c :
       {Case{{901, 0}, 1, Ending::Rout, true}, Case{{900, 0}, 10, Ending::Victory, true},
        Case{{0, 901}, 2, Ending::Rout, false}, Case{{0, 900}, 10, Ending::Defeat, false},
        Case{{5, 5}, 10, Ending::Victory, false}, Case{{INT_MIN, INT_MIN}, 10, Ending::Victory, false}}) {
    Record record = evenRecord();
    record.troops_left = c.left;
    const Plan plan = planRecorded(record);
    EXPECT_EQ(std::tuple(plan.turns.size(), plan.ending, plan.won), std::tuple(c.turns, c.ending, c.won))
        << c.left[0];
  }
}

TEST(BattlePlan, StagesTheOutcomeThatItIsGiven) {
  const auto total = [](const std::vector<int>& blows) {
    return std::accumulate(blows.begin(), blows.end(), 0);
  };
  // A fixed seed keeps the fifty rounds the same on each run.
  engine::Random random(1);
  for (int round = 0; round < 50; ++round) {
    // Round 0 gives no power at all, which must still produce a full plan.
    const Plan won = planStaged({.troops = 1000, .power = {round, 0, 2 * round}, .leader = "chief"}, random);
    EXPECT_THAT(order(won), ElementsAre(5, 0, 6, 1, 7, 2, 8, 3, 9, 4));
    // The loser's troops are used up exactly, while the winner keeps some.
    EXPECT_EQ(total(blowsBy(kOwn, won)), won.troops[kEnemy]);
    EXPECT_LT(total(blowsBy(kEnemy, won)), 1000);
    EXPECT_EQ(won.lineup[6], "chief");

    const Plan lost = planStaged({.troops = 1000, .won = false}, random);
    EXPECT_EQ(total(blowsBy(kEnemy, lost)), 1000);
    EXPECT_LT(total(blowsBy(kOwn, lost)), lost.troops[kEnemy]);
  }
}

using BattleStage = Journey;

// The alias gives these tests their own suite name on the plain Journey fixture.
TEST_F(BattleStage, PlaysTheServersRecordToItsEnd) {
  start();
  practice::Lord& lord = server().lord();
  const practice::Battle fought =
      practice::fight(lord.army, lord.world.rivals().back()->army, lord.world.dice, true);
  const Record record{lord.army.generalIds(), fought.enemyGenerals, fought.troops,
                      fought.troopsLeft,      fought.power,         fought.skills};
  bool closed = false;
  director().scene()->add<Stage>({0, 0, 30}, planRecorded(record),
                                 StageOptions{.enemy_name = "流匪", .closefight = [&] { closed = true; }});

  game().wait(1.95);
  for (int turn = 0; turn < 6; ++turn) {
    shot(fmt::format("battle{}", turn));
    game().wait(1.3);
  }
  // The result scroll comes up first and the stage is still open; two seconds later it closes by
  // itself and reports it.
  waitUntil([&] { return game().peek().shows("juanzhou:16"); });
  EXPECT_TRUE(shows(std::to_string(fought.troopsLeft[0])));
  EXPECT_FALSE(closed);
  game().wait(2);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(shows("zhandou2"));
}

// The lord's fifth place is an empty frame: the enemy's blows reach his four generals and nothing else.
TEST_F(BattleStage, NoBlowFallsOnAnEmptyPlace) {
  start();
  Record record = evenRecord();
  const auto generals = server().lord().army.generalIds();
  for (int column = 0; column < kColumns; ++column) {
    record.own_generals[column] = column < kColumns - 1 ? generals[column] : 0;
    record.enemy_generals[column] = generals[column];
  }
  // The four filled places need real generals, or more than one frame would be empty.
  ASSERT_TRUE(std::all_of(generals.begin(), generals.begin() + kColumns - 1, [](int id) { return id > 0; }));
  director().scene()->add<Stage>({0, 0, 30}, planRecorded(record), StageOptions{});

  // Own places in view coordinates: the front row, then the back row with the empty frame on the right.
  const std::array<engine::Point, kColumns> own{{{85, 535}, {240, 535}, {395, 535}, {145, 695}, {335, 695}}};
  std::array<bool, kColumns> struck{};
  bool framed = false;
  // Looks every 0.05 seconds, because a blow's animation may be gone by the end of the battle.
  for (engine::Seconds waited = 0; waited < 12; waited += 0.05) {
    game().wait(0.05);
    const drive::Sight sight = game().peek();
    const auto frame = sight.find("Handbook/empty.png");
    framed = framed || (frame && std::abs(frame->x - own.back().x) < 2);
    for (const drive::Seen& seen : sight.animations) {
      if (seen.what != "attack:1") continue;
      for (int column = 0; column < kColumns; ++column) {
        // The rows are 160 apart, so 60 in height can't confuse them, and 2 in width tells the
        // columns apart.
        if (std::abs(seen.at.x - own[column].x) < 2 && std::abs(seen.at.y - own[column].y) < 60)
          struck[column] = true;
      }
    }
  }
  EXPECT_THAT(struck, ElementsAre(true, true, true, true, false));
  // Without this the test would also pass if the empty place weren't drawn at all.
  EXPECT_TRUE(framed);
}

}  // namespace
}  // namespace screens::battle
