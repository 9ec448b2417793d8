// The other lords of the friends screen, gathered from the lists in the game state.
#pragma once

#include <cstdint>

#include "core/text/gb.h"

namespace screens::social {

enum class Relation { Captive, Thief, Brother };

// A copy, so that a list which arrives under an open panel cannot change whom the panel is about.
struct Person {
  Relation relation = Relation::Captive;
  core::Name name;
  int level = 0;
  int power = 0;
  int32_t attack_general = 0;
  int32_t defence_general = 0;  // 0 without a second camp
  int every_out = 0;            // of a captive
  int every_time = 0;
  int intimacy = 0;  // of a brother
};

// The index must lie within the list's arrays.
Person captiveAt(int slot);
Person thiefAt(int row);
Person brotherAt(int slot);

// The rations that wait to be harvested, and the power that the brothers lend.
int food_sum();
int help_sum();

}  // namespace screens::social
