// The five rewards for the size of the collection. They can be claimed once a day.
#pragma once

#include <array>
#include <string_view>

#include "core/tables/items.h"

namespace core {

struct CollectionReward {
  int size;  // generals and equipment owned
  Reward reward;
  std::string_view words;
};

constexpr std::array<CollectionReward, 5> kCollectionRewards{{
    {200, {item::kRations, 2000}, "军粮2000"},
    {500, {item::kStarSoulStone, 3}, "星魂石X3"},
    {900, {item::kDemonSpiritStone, 3}, "魔灵石X3"},
    {1400, {item::kSmallPrayerStone, 3}, "小祈祷石X3"},
    {2000, {item::kGoldKey, 2}, "金钥匙X2"},
}};

// The values of `getgift`.
enum CollectionState { kCollectionNotMet, kCollectionReady, kCollectionClaimed };

}  // namespace core
