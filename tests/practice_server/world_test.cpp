/*
 * Checks the rules of the game world directly on its objects, with no connection: item tables,
 * starting armies, duplicates, spending, counters over time, power and captives. Each test gets a
 * fresh server, and time moves by advancing its clock.
 */
#include "practice_server/world/world.h"

#include <gtest/gtest.h>

#include "practice_server/server.h"

namespace practice {
namespace {

using namespace core::literals;
using std::chrono::seconds;

class WorldTest : public testing::Test {
 protected:
  Server server;
  World& world = server.world();
  Lord& novice = server.lord(kNewAccount);
};

TEST_F(WorldTest, ItemIdsAgreeWithTheTables) {
  // A row that slipped in either the constants or the tables would make every later reward point
  // at the wrong good.
  for (int row = 0; row < item::kCount; ++row) {
    EXPECT_EQ(world.catalogue.good(item::inRow(row)).listedId(), item::inRow(row)) << row;
  }
  EXPECT_EQ(world.catalogue.named("粮仓"_gb), item::kGranary);
  EXPECT_EQ(world.catalogue.named("金钥匙"_gb), item::kGoldKey);
  EXPECT_EQ(world.catalogue.named("魔灵碎片"_gb), item::kDemonSpiritShard);
  EXPECT_EQ(world.catalogue.named("诛魂斩书"_gb), item::skillBook(1));
}

TEST_F(WorldTest, EveryoneStartsWithARealArmy) {
  server.lord(kVeteranAccount);
  for (const Lord* lord : world.lords()) {
    EXPECT_GT(lord->army.power(), 0);
    for (const int32_t id : lord->army.collected)
      EXPECT_FALSE(world.catalogue.good(id).rawName().empty()) << id;
  }
  EXPECT_EQ(novice.army.unit(novice.army.leader()).post, 1701);
  EXPECT_EQ(novice.army.troops(), 250);
  // The veteran has someone to beat and someone to lose to.
  EXPECT_LT(world.rivals().front()->army.power(), server.lord().army.power());
  EXPECT_GT(world.rivals().back()->army.power(), server.lord().army.power());
}

TEST_F(WorldTest, ADuplicateLeavesASoulOrShards) {
  const int32_t famous = world.draw(generals(core::Grade::Famous));
  EXPECT_EQ(novice.give({famous}).insteadId, 0);
  // The first copy is given as itself, with insteadId 0; the second turns into the soul, whose id
  // lies a fixed offset above.
  EXPECT_EQ(novice.give({famous}).insteadId, famous + core::kSoulOffset);
  EXPECT_EQ(novice.count(famous + core::kSoulOffset), 1);

  const int32_t common = world.draw(equipment(core::Grade::Common));
  novice.give({common});
  const Prize again = novice.give({common});
  EXPECT_GT(again.insteadCount, 0);
  // Equality also shows that the famous duplicate above left no shards.
  EXPECT_EQ(novice.count(item::kDemonSpiritShard), again.insteadCount);
}

TEST_F(WorldTest, SpendingIsAllOrNothing) {
  novice.give({item::kIngots, 10});
  novice.give({item::kSilk, 3});
  // Taking a negative amount would add to the purse.
  EXPECT_FALSE(novice.spend({item::kIngots, -5}));
  // Each entry could be paid alone, but silk is listed twice: 2 + 2 = 4 against the 3 held. The
  // ingots, though listed first, must stay untouched.
  EXPECT_FALSE(
      novice.spendAll(std::array<Reward, 3>{{{item::kIngots, 4}, {item::kSilk, 2}, {item::kSilk, 2}}}));
  EXPECT_EQ(novice.money, 10);
  EXPECT_TRUE(novice.spendAll(std::array<Reward, 2>{{{item::kIngots, 4}, {item::kSilk, 3}}}));
  EXPECT_EQ(novice.money, 6);
  EXPECT_EQ(novice.timesEver(Deed::IngotsSpent), 4);
  EXPECT_TRUE(novice.items().empty());
}

TEST_F(WorldTest, LevelsAndCountersRise) {
  novice.task = 0;
  EXPECT_FALSE(novice.gainExp(47));
  // With the 47 above, 1 more reaches level 2, 71 more reach level 3, and 5 are left over. Rising
  // also fills the energy to 24.
  EXPECT_TRUE(novice.gainExp(1 + 71 + 5));
  EXPECT_EQ(std::tuple(novice.level, novice.exp, novice.task), std::tuple(3, 5, 24));

  novice.task = 20;
  // A point of energy returns every 119 seconds: 257 seconds give 2 points, with 19 seconds
  // already counting towards the next.
  server.advance(seconds(2 * 119 + 19));
  novice.catchUp();
  EXPECT_EQ(novice.task, 22);
  EXPECT_EQ(novice.secondsUntilFull(Lord::Counter::Energy), 2 * 119 - 19);

  novice.did(Deed::Arena);
  server.advance(seconds(kDay));
  EXPECT_EQ(novice.timesToday(Deed::Arena), 0);
  EXPECT_EQ(novice.timesEver(Deed::Arena), 1);
  // A day would bring hundreds of points, but the counter stops at 24.
  EXPECT_EQ(novice.task, 24);
}

TEST_F(WorldTest, GrowthAndEquipmentFeedThePower) {
  Army& army = novice.army;
  int power = army.power();
  // Stores the new power and compares the old one with it, so each call measures the change since
  // the call before.
  const auto rose = [&] { return std::exchange(power, army.power()) < army.power(); };
  army.find(army.leader())->level = 20;
  EXPECT_TRUE(rose());
  const int32_t weapon = army.add(world.draw(equipment({}, core::Slot::Weapon))).id;
  // A weapon adds nothing while it merely lies in the bag.
  EXPECT_FALSE(rose());
  army.seatAt(11)->equipment[0] = weapon;
  EXPECT_TRUE(rose());
  EXPECT_TRUE(novice.spend({weapon}));
  // Spending a worn weapon must also clear it from the seat, here the one at place 11.
  EXPECT_EQ(army.seats[0].equipment[0], 0);
  EXPECT_EQ(army.seatAt(16), nullptr);
}

TEST_F(WorldTest, ACaptiveHasOneMaster) {
  Lord& veteran = server.lord();
  Lord& captive = *world.rivals()[1];
  // Relies on this rival starting out as somebody's captive; master() is dereferenced unchecked.
  Lord& former = *captive.master();
  const size_t held = former.captives.size();
  veteran.capture(captive);
  EXPECT_EQ(captive.master(), &veteran);
  EXPECT_EQ(former.captives.size(), held - 1);
}

}  // namespace
}  // namespace practice
