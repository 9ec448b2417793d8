// The client's tables: opened by the login screen, their numbers read by the loading screen.
#pragma once

#include "core/tables/tables.h"

namespace state {

// The numbers are all 0 until `readNumbers` has run. The names below are references into this
// object, so they show what it writes.
inline core::Tables tables;

inline core::RowBases& RNum = tables.RNum;

// Index r holds the number from row 129 + r of heroskill.csv, so shuguo1[5] comes from row 134,
// column 0. The same r is the entry's row in herodata.csv.
inline core::StatTable& shuguo1 = tables.stats[core::kShuAttack];
inline core::StatTable& shuguo2 = tables.stats[core::kShuDefence];
inline core::StatTable& weiguo1 = tables.stats[core::kWeiAttack];
inline core::StatTable& weiguo2 = tables.stats[core::kWeiDefence];
inline core::StatTable& wuguo1 = tables.stats[core::kWuAttack];
inline core::StatTable& wuguo2 = tables.stats[core::kWuDefence];
inline core::StatTable& qunxiong1 = tables.stats[core::kQunAttack];
inline core::StatTable& qunxiong2 = tables.stats[core::kQunDefence];
inline core::StatTable& teshu1 = tables.stats[core::kSpecialAttack];
inline core::StatTable& teshu2 = tables.stats[core::kSpecialDefence];
inline core::StatTable& wuqi = tables.stats[core::kWeaponValue];
inline core::StatTable& fangju = tables.stats[core::kArmourValue];
inline core::StatTable& ma1 = tables.stats[core::kMountAttack];
inline core::StatTable& ma2 = tables.stats[core::kMountDefence];
// Holds which bonus a jewel gives, as `Good::bonusKind` reads it, not an amount.
inline core::StatTable& shipin = tables.stats[core::kJewelBonus];

}  // namespace state
