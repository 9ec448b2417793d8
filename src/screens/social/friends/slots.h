// The four lists of the friends screen, three cards to a row.
#pragma once

#include <functional>

#include "screens/common/toolkit.h"

namespace screens::social {

enum class FriendList { Captives, Brothers, Candidates, Found };

constexpr int kSlotsInRow = 3;

// What the cards' buttons do.
struct SlotActions {
  Callback fill;  // a free place
  std::function<void(int slot)> harvest;
  Callback too_early;
  std::function<void(const core::Name&)> propose;
};

// Of the captives or the brothers: how many there are, and how many places are open.
struct Places {
  int held;
  int open;
};
Places placesOf(FriendList list);

int rowsOf(FriendList list);

// `found` is the name that the last search was answered for.
void buildFriendRow(Node& cell, FriendList list, int row, const core::Name& found,
                    const SlotActions& actions);

}  // namespace screens::social
