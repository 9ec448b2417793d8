// The game data that no server sends: the two tables, and the numbers that are read out of them once.
// The client's own are `state::tables`; look at them through `Good` and `Entry`.
#pragma once

#include <array>

#include "core/tables/csv_file.h"
#include "core/tables/good_id.h"

namespace core {

// One value for each row of a group.
using StatTable = std::array<int, 128>;

// The stat tables, in the order of their columns in heroskill.csv.
enum StatColumn {
  kShuAttack,
  kShuDefence,
  kWeiAttack,
  kWeiDefence,
  kWuAttack,
  kWuDefence,
  kQunAttack,
  kQunDefence,
  kSpecialAttack,
  kSpecialDefence,
  kWeaponValue,
  kArmourValue,
  kMountAttack,
  kMountDefence,
  kJewelBonus,
  kStatColumns,
};

struct Tables {
  // Appends both files, each from the downloaded folder if it is there. False when one cannot be read.
  bool open(engine::Files& files);

  // Fills one stat table, and with the first one `RNum`. Any other `column` does nothing.
  void readNumbers(int column);

  // Opens and reads everything, for whoever shows no progress bar.
  bool load(engine::Files& files);

  HCSVFile herodata;   // names, descriptions and pictures
  HCSVFile heroskill;  // the generals' skill lines, and below them the numbers
  RowBases RNum{};
  std::array<StatTable, kStatColumns> stats{};
};

}  // namespace core
