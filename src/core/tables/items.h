// The ids of the items that rules name, in the order of their rows in herodata.csv.
#pragma once

#include <cstdint>

namespace core {

// An amount of something: a general, a piece of equipment, an item, or one of the three currencies.
struct Reward {
  int32_t id = 0;
  int count = 1;
};

namespace item {

// In reward lists these stand where ids do.
constexpr int32_t kRations = 100;
constexpr int32_t kMerit = 200;
constexpr int32_t kIngots = 300;

// The serial numbers start again with each sub-kind: consumables, treasures and materials.
constexpr int32_t inRow(int row) {
  if (row < 8) return 31110015 + 10 * row;
  return row < 27 ? 32110015 + 10 * (row - 8) : 33110015 + 10 * (row - 27);
}

constexpr int32_t kGranary = inRow(0);
constexpr int32_t kBronzeTruce = inRow(1);
constexpr int32_t kGoldTruce = inRow(2);
constexpr int32_t kSmallEnergyPill = inRow(3);
constexpr int32_t kLargeEnergyPill = inRow(4);
constexpr int32_t kSmallStaminaPill = inRow(5);
constexpr int32_t kLargeStaminaPill = inRow(6);
constexpr int32_t kDecree = inRow(7);
constexpr int32_t kSmallPrayerStone = inRow(8);
constexpr int32_t kLargePrayerStone = inRow(9);
constexpr int32_t kCopperKey = inRow(10);
constexpr int32_t kSilverKey = inRow(11);
constexpr int32_t kGoldKey = inRow(12);
constexpr int32_t kSilk = inRow(13);
constexpr int32_t kJade = inRow(14);
constexpr int32_t kAmber = inRow(15);
constexpr int32_t kGoldBar = inRow(16);
constexpr int32_t kWindStone = inRow(17);
constexpr int32_t kRainStone = inRow(18);
constexpr int32_t kThunderStone = inRow(19);
constexpr int32_t kHeavenStone = inRow(20);
constexpr int32_t kSmallGeneralExp = inRow(21);
constexpr int32_t kLargeGeneralExp = inRow(22);
constexpr int32_t kSmallEquipmentExp = inRow(23);
constexpr int32_t kLargeEquipmentExp = inRow(24);
constexpr int32_t kStarSoulStone = inRow(25);
constexpr int32_t kDemonSpiritStone = inRow(26);

// One kind of shard for each of the 13 recipes.
constexpr int32_t shard(int recipe) { return inRow(27 + recipe); }
constexpr int32_t kDecreeShard = shard(0);
constexpr int32_t kSmallPrayerShard = shard(1);
constexpr int32_t kLargePrayerShard = shard(2);
constexpr int32_t kStarSoulShard = shard(3);
constexpr int32_t kDemonSpiritShard = shard(4);

// One book for each of the 46 skills.
constexpr int32_t skillBook(int skill) { return inRow(40 + skill); }
constexpr int kCount = 86;

}  // namespace item
}  // namespace core
