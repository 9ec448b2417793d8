// What an attack on a target will bring or cost. The server keeps the real accounts; these are only shown.
#pragma once

#include "core/text/gb.h"

namespace screens::conquest {

// One row of the `figz_` arrays.
struct Target {
  static constexpr int kInTruce = -1;

  // An empty target for a row that does not exist.
  static Target inRow(int row);

  bool exists() const { return !name.empty() && level >= 0; }
  bool inTruce() const { return attacks == kInTruce; }
  // From the fourth attack on, gains and losses fall to a tenth.
  bool wornOut() const { return attacks > 2; }

  core::Name name;
  int general = 0;
  int level = 0;
  int power = 0;
  int rations = 0;
  int captives = 0;
  int attacks = 0;
  bool is_master = false;
};

struct Gains {
  int win_experience;
  int win_merit;
  int defeat_experience;

  friend bool operator==(const Gains&, const Gains&) = default;
};

constexpr Gains kTeachingGains{.win_experience = 5, .win_merit = 500, .defeat_experience = 1};

Gains estimateGains(const Target& target, int experience_bonus);

// The rations that a defeat costs, before any reduction.
int rationsAtStake(int own_level, int target_level, int own_rations);

// In energy.
int stealCost(int target_level);

}  // namespace screens::conquest
