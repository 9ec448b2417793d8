// How the list in `state::bag_id` is narrowed. Nothing is taken out of it: the entries to show are moved to
// the front, so row i of a picker is entry i of the state's arrays.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace screens {

enum class Order { StarsDown, LevelDown, StarsUp, LevelUp };

struct Filters {
  // Not 0 leaves out that grade, counted from 0, or that element.
  std::array<int, 3> grades{};
  std::array<int, 5> elements{};
  Order order = Order::StarsDown;

  static Filters inForce();
  void putInForce() const;

  // An id whose digits have no filter passes.
  bool pass(int32_t id) const;
  bool leaveOutAny() const;
};

// For a screen that is left.
inline void clearFilters() { Filters{}.putInForce(); }

// How many entries the list holds.
int listLength();

// Puts the entries that pass first, in the filters' order.
void arrangeList(const Filters& filters);
int countPassing(const Filters& filters);

// Puts the entries whose name contains the UTF-8 text first, in the order that they had.
void searchList(std::string_view text);
int countMatching(std::string_view text);

// What follows the name of a soul: "魔灵" for that of equipment, "星魂" for a general's.
std::string_view soulWord(int32_t id);

}  // namespace screens
