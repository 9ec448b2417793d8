/*
 * Copies one lord out of the parallel lists of the game state into a Person, and adds up two
 * totals over such lists. An index goes into the arrays unchecked, so the caller answers for its
 * range.
 */
#include "screens/social/friends/people.h"

#include <numeric>

#include "core/checked.h"
#include "core/rules/friends.h"
#include "core/state/social.h"

namespace screens::social {

// The generals lie in pairs, the attacker first: slot 3 reads entries 6 and 7. The thieves' list
// is laid out the same way.
Person captiveAt(int slot) {
  return {.relation = Relation::Captive,
          .name = state::friend_name[slot],
          .level = state::friend_slavelv[slot],
          .power = state::friend_slavepower[slot],
          .attack_general = state::friend_hero_id[2 * slot],
          .defence_general = state::friend_hero_id[2 * slot + 1],
          .every_out = state::friend_every_out[slot],
          .every_time = state::friend_every_time[slot]};
}

Person thiefAt(int row) {
  return {.relation = Relation::Thief,
          .name = state::friendt_name[row],
          .level = state::friendt_lv[row],
          .power = state::friendt_power[row],
          .attack_general = state::friendt_hero_id[2 * row],
          .defence_general = state::friendt_hero_id[2 * row + 1]};
}

// Here the attackers come first and the defenders follow as a second block: with 10 names, slot 3
// reads entries 3 and 13.
Person brotherAt(int slot) {
  return {.relation = Relation::Brother,
          .name = state::friendf_name[slot],
          .level = state::friendf_lv[slot],
          .power = state::friendf_power[slot],
          .attack_general = state::friendf_hero[slot],
          .defence_general = state::friendf_hero[state::friendf_name.size() + slot],
          .intimacy = state::friendf_f_value[slot]};
}

// A total too large for an int stays at the limit instead of wrapping round.
int food_sum() {
  return std::accumulate(state::friend_outpot.begin(), state::friend_outpot.end(), 0, core::saturatingAdd);
}

int help_sum() {
  int sum = 0;
  for (int i = 0; i < std::ssize(state::friendf_power); ++i) {
    // The sum goes back to an int after each brother, so fractions are not carried from one to the
    // next.
    sum = core::toInt(static_cast<float>(sum) +
                      core::assistance(state::friendf_f_value[i], state::friendf_power[i]));
  }
  return sum;
}

}  // namespace screens::social
