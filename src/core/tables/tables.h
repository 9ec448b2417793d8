// The game data that no server sends: the two tables, and the numbers that are read out of them once.
// The client's own are `state::tables`; look at them through `Good` and `Entry`.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/tables/csv_file.h"
#include "core/tables/good_id.h"

namespace engine {
class Files;
}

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
  // Appends both files, each from the downloaded folder if it is there and sound (see `TablesLoad`).
  // False when one cannot be read.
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

// Appends both tables a slice at a time, so that no step waits long for them. A downloaded table that is
// larger than the bound, or is no table (empty, with a NUL in it, or with a line longer than a slice), is
// renamed "<name>.refused" in its folder, and the packaged one is read in its place.
class TablesLoad {
 public:
  static constexpr std::uintmax_t kMostDownloadedBytes = 8 << 20;
  // What one call of `advance` parses at most, besides the rest of a line.
  static constexpr std::size_t kSliceBytes = 128 << 10;

  TablesLoad(Tables& tables, engine::Files& files);

  // Reads a file, or parses a slice of one. True once both tables are whole.
  bool advance();
  // Once `advance` has said so: whether both files could be read.
  bool opened() const { return opened_; }

 private:
  bool startNext();

  Tables& tables_;
  engine::Files& files_;
  int table_ = -1;  // 0 herodata.csv, 1 heroskill.csv
  std::string text_;
  std::size_t parsed_ = 0;
  bool opened_ = true;
};

}  // namespace core
