// The rows of the bag's three lists. Each is for an entry of the list in `state::bag_id`.
#pragma once

#include "screens/common/toolkit.h"

namespace screens::army {

// The tabs of the items, in their order.
enum class ItemCategory { Consumables, StarSouls, DemonSpirits, Others };

constexpr bool holdsSouls(ItemCategory category) {
  return category == ItemCategory::StarSouls || category == ItemCategory::DemonSpirits;
}

// What follows the names in that category.
constexpr std::string_view suffixOf(ItemCategory category) {
  return category == ItemCategory::StarSouls ? "星魂" : category == ItemCategory::DemonSpirits ? "魔灵" : "";
}

constexpr Zone kItemButton{.left = 317, .right = 432};

// `in_use_mark` is for one that is in the formation.
void addOwnedRow(Node& cell, int index, std::string_view in_use_mark);
void addItemRow(Node& cell, int index, ItemCategory category);

// Takes one from the count of that item. True if it was the last, and its entry is gone.
bool takeOneItem(int index);

}  // namespace screens::army
