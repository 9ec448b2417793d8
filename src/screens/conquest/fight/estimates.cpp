/*
 * Works out the figures shown before and after an attack from the `figz_` arrays and the lord's
 * own level, rations and bonus.
 */
#include "screens/conquest/fight/estimates.h"

#include "core/checked.h"
#include "core/state/conquest.h"

namespace screens::conquest {

Target Target::inRow(int row) {
  using core::at;
  return {.name = at(state::figz_name, row),
          .general = at(state::figz_hero_id, row),
          .level = at(state::figz_lv, row),
          .power = at(state::figz_power, row),
          .rations = at(state::figz_p_food, row),
          .captives = at(state::figz_slavenum, row),
          .attacks = at(state::figz_truce, row),
          .is_master = row == state::figf_tag};
}

// At level 50 with a bonus of 20, a victory shows (4.5 + 30) * 1.2, about 41 experience, or 4 once
// the target is worn out. A tenth that would round down to 0 is held at 1.
Gains estimateGains(const Target& target, int experience_bonus) {
  const auto level = static_cast<float>(target.level);
  const float percent = static_cast<float>(experience_bonus) + 100;
  const auto reduced = [&](float gain) {
    return target.wornOut() ? std::max(1, core::toInt(gain) / 10) : core::toInt(gain);
  };
  return {.win_experience = reduced((level * 0.9F / 10 + 30) * percent / 100),
          .win_merit = reduced(level * 1.1F / 10 + 3),
          .defeat_experience = reduced((level / 100 + 15) * percent / 100)};
}

int rationsAtStake(int own_level, int target_level, int own_rations) {
  constexpr int kMost = 2500;
  const float lead = static_cast<float>(core::saturatingSub(own_level, target_level));
  // A lead of 200 levels puts a quarter of the rations at stake, so 4000 gives 1000. Without a
  // lead the share stays at 5%, and it stops growing at a lead of 450.
  const float share = std::clamp(lead / 1000 + 0.05F, 0.05F, 0.5F);
  return std::min(kMost, core::toInt(static_cast<float>(own_rations) * share));
}

// Level 100 costs 5; below level 20 the division gives 0, and the cost is held at 1.
int stealCost(int target_level) { return std::max(1, target_level / 20); }

}  // namespace screens::conquest
