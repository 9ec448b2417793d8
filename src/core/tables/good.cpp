/*
 * Looks up texts in herodata by a row and a column group, and numbers in the stat tables by that
 * same row. A good's row and column are settled once, in its constructor, from the digits of its
 * id and the row bases, so `RNum` must be filled before a good is made. Cells and numbers are read
 * anew at each call through a pointer to the tables, which must outlive the entry.
 */
#include "core/tables/good.h"

#include "core/checked.h"
#include "core/tables/tables.h"
#include "core/text/numbers.h"

namespace core {
namespace {

// Offset 4 has two meanings: an item's effect in column 48, or a skill's icon in column 53.
// Generals and equipment have only the first four columns.
enum CellOffset {
  kName,
  kDescription,
  kLargePicture,
  kSmallPicture,
  kSkillIcon,
  kSkillName,
  kItemEffect = kSkillIcon
};

// An entry's id stands in its own column, 200 rows further down. `list` stops at the same
// distance, so it never takes ids for names.
constexpr int kRowsToListedId = 200;
constexpr int kRowsToSkillBook = 40;
constexpr char kEndOfList = 'N';

constexpr int kMainSkills = 5;
constexpr int kDeputySkills = 4;

}  // namespace

std::vector<Entry> Entry::list(Kind kind, int subKind, const Tables& tables) {
  const int column = datacol({.kind = kind, .subKind = subKind});
  std::vector<Entry> entries;
  for (int row = 0; row < kRowsToListedId; ++row) {
    const Entry entry(row, column, tables);
    if (entry.endsList()) break;
    entries.push_back(entry);
  }
  return entries;
}

bool Entry::endsList() const {
  const std::string_view name = tables_->herodata.getData(row_, column_);
  return name.empty() || name.front() == kEndOfList;
}

Gb Entry::rawName() const { return Gb::fromBytes(cell(kName)); }
Gb Entry::rawDescription() const { return Gb::fromBytes(cell(kDescription)); }
std::string Entry::largePicture() const { return cell(kLargePicture); }
std::string Entry::smallPicture() const { return cell(kSmallPicture); }

int32_t Entry::listedId() const {
  // Without this, row -1 would become 199 and read a cell that is not an id.
  if (row_ < 0) return 0;
  return leadingNumber(tables_->herodata.getData(saturatingAdd(row_, kRowsToListedId), column_));
}

std::string Entry::cell(int offset) const {
  return std::string(tables_->herodata.getData(row_, saturatingAdd(column_, offset)));
}

std::string Skill::icon() const { return cell(kSkillIcon); }
std::string Skill::namePicture() const { return cell(kSkillName); }

Entry Skill::book() const {
  // Skill 0 has its book in item row 40, as in `item::skillBook`. A negative row stays -1, since
  // -1 + 40 would name item row 39, a shard.
  return {row() < 0 ? -1 : saturatingAdd(row(), kRowsToSkillBook), kItemColumn, tables()};
}

Good::Good(int32_t id, const Tables& tables) : Good(id, decodeid(id, tables.RNum), tables) {}

Gb Good::rawEffect() const { return Gb::fromBytes(cell(kItemEffect)); }

int Good::attack() const {
  if (isGeneral()) return stat(attackColumn());
  if (isEquipment() && slot() == Slot::Weapon) return stat(kWeaponValue);
  return isEquipment() && slot() == Slot::Mount ? stat(kMountAttack) : 0;
}

int Good::defence() const {
  if (isGeneral()) return stat(attackColumn() + 1);
  if (isEquipment() && slot() == Slot::Armour) return stat(kArmourValue);
  return isEquipment() && slot() == Slot::Mount ? stat(kMountDefence) : 0;
}

int Good::bonusKind() const { return isEquipment() ? stat(kJewelBonus) : 0; }

// From the heroskill table that the good was made with: for the client's goods that is HCSVFile::GetCSV2()
// itself, and the practice server's come with tables of their own.
std::vector<std::string> Good::skills(Role role) const {
  const bool main = role == Role::Main;
  // Each sub-kind takes nine columns, five main and then four deputy: the deputy lines of sub-kind
  // 3 start at 2 * 9 + 5 = 23.
  const int first = (subKind() - 1) * (kMainSkills + kDeputySkills) + (main ? 0 : kMainSkills);
  std::vector<std::string> lines;
  for (int i = 0; isGeneral() && i < (main ? kMainSkills : kDeputySkills); ++i) {
    const std::string_view line = tables().heroskill.getData(row(), first + i);
    // The first blank line ends the list, so a line after a gap is not shown.
    if (line.empty() || line.front() == ' ') break;
    lines.push_back(gbkcopy2(Gb::fromBytes(line)));
  }
  return lines;
}

int Good::stat(int column) const { return at(tables().stats[column], row()); }

// A faction's defence is in the next column.
int Good::attackColumn() const {
  return at(std::array{kShuAttack, kWeiAttack, kWuAttack, kQunAttack}, subKind() - 1, kSpecialAttack);
}

}  // namespace core
