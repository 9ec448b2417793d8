/*
 * Builds two CSV tables in memory from the catalogue, one with the entries' names, texts, pictures
 * and ids, the other with bonds and numbers. Both are complete before their jobs are filed, so a
 * faulty entry fails here, at its own place, and not while baking. Text passes through encode,
 * which checks its room and converts it, before it lands in a Sheet.
 */
#include "bake/tables.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <glib.h>

#include <algorithm>

#include "core/tables/tables.h"
#include "core/text/gb.h"

namespace bake {
namespace {

using core::Kind;

// An entry in row 7 has its id in row 207, in the same column.
constexpr int kIdRowOffset = 200;
constexpr int kDataColumns = 55;
constexpr int kBondColumns = 9;  // For each faction: five lines as main general, then four as deputy.
constexpr int kFirstDeputyColumn = 5;
constexpr int kFactions = 5;
constexpr int kFirstNumberRow = 129;
constexpr int kListRows = std::tuple_size_v<core::StatTable>;

// How much text a place has room for, in full-width characters.
struct Room {
  int width;
  int lines = 1;
};
constexpr Room kNameRoom{5};
constexpr Room kTipRoom{11};
constexpr Room kDescriptionRoom{21, 2};
constexpr Room kSkillTextRoom{16};
constexpr Room kBondRoom{26};

// One character in GB2312, or the placeholder that stands for it.
std::string encodeCharacter(const std::string& character, const Place& place) {
  for (char letter = 'A'; letter <= 'N'; ++letter) {
    std::string placeholder{letter, ' ', ' '};
    // A literal letter would be indistinguishable from a placeholder in the encoded text, so it is
    // refused.
    if (character[0] == letter) throw Error(place, "the letters A to N are placeholders");
    // Placeholders are tried first, so a character that has one is written that way even if GB2312
    // contains it.
    if (core::gbkcopy2(core::Gb::fromBytes(placeholder)) == character) return placeholder;
  }
  if (!core::convertsWhole(character)) throw Error(place, "GB2312 lacks " + character);
  return core::u2a(character).bytes();
}

// Breaks lines where they are full, but lets punctuation hang over the end.
std::string encode(const std::string& text, Room room, const Place& place) {
  // Must come first: the loop steps by the lead byte of each character and would run astray on
  // broken text.
  if (!g_utf8_validate(text.c_str(), -1, nullptr)) throw Error(place, "the line is not UTF-8");
  std::string bytes;
  int halves = 0;
  int lines = 1;
  for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
    const std::string character(at, g_utf8_next_char(at) - at);
    // Room is counted in halves: one for ASCII, two for anything else.
    halves += character.size() == 1 ? 1 : 2;
    // With a width of 5 the limit is 10 halves, so a sixth full-width character makes 12 and
    // starts a new line. Punctuation may pass the limit, but the next other character then breaks.
    if (halves > 2 * room.width && !g_unichar_ispunct(g_utf8_get_char(at))) {
      if (++lines > room.lines) throw Error(place, "there is no room for all of " + text);
      // A lone A is the line break in the encoded text.
      bytes += 'A';
      halves = 2;
    }
    bytes += encodeCharacter(character, place);
  }
  return bytes;
}

class Sheet {
 public:
  explicit Sheet(int columns) : columns_(columns) {}

  std::string& at(int row, int column) {
    // Rows appear on demand, along with the ones skipped, and each has the full number of columns.
    // A column beyond that throws.
    if (row >= std::ssize(rows_)) rows_.resize(row + 1, std::vector<std::string>(columns_));
    return rows_.at(row).at(column);
  }

  // Every row has all its commas, as the reader drops empty lines.
  std::string csv() const {
    std::string text;
    // Each row is copied, so quoting leaves the sheet itself unchanged.
    for (auto row : rows_) {
      for (std::string& cell : row) quote(cell);
      text += fmt::format("{}\n", fmt::join(row, ","));
    }
    return text;
  }

 private:
  static void quote(std::string& cell) {
    if (cell.find_first_of(",\"") == std::string::npos) return;
    // Splitting at the quotes and joining with two doubles them: a"b becomes "a""b".
    cell = fmt::format("\"{}\"", fmt::join(split(cell, '"'), "\"\""));
  }

  int columns_;
  std::vector<std::vector<std::string>> rows_;
};

void writeEntry(Sheet& sheet, const Record& record) {
  const int column = core::datacol({.kind = record.kind, .subKind = record.subKind});
  const auto cell = [&](int offset) -> std::string& { return sheet.at(record.row, column + offset); };
  // The row is tested before the cell is touched, as cell would enlarge the sheet. An "N" marks a
  // free row and the name replaces it, so a second entry for the same row and column is refused.
  if (record.row < 0 || record.row >= kIdRowOffset || cell(0) != "N") {
    throw Error(record.place, "this entry has no free row");
  }
  // Kind::None stands for a skill here, which has two more pictures and a room of its own for its
  // text.
  const bool isSkill = record.kind == Kind::None;
  cell(0) = encode(record.name, kNameRoom, record.place);
  cell(1) = encode(record.description, isSkill ? kSkillTextRoom : kDescriptionRoom, record.place);
  cell(2) = record.largePicture();
  cell(3) = record.smallPicture();
  if (record.kind == Kind::Item) cell(4) = encode(record.tip, kTipRoom, record.place);
  if (isSkill) {
    cell(4) = record.markPicture();
    cell(5) = record.namePicture();
  }
  sheet.at(record.row + kIdRowOffset, column) = std::to_string(record.id);
}

std::string heroData(const Catalogue& catalogue) {
  Sheet sheet(kDataColumns);
  for (int row = 0; row < kIdRowOffset; ++row) {
    // Free marks must be in place before any entry is written. Rows without an entry keep them.
    for (int column = 0; column <= core::kItemColumn; column += 4) sheet.at(row, column) = "N";
    sheet.at(row, core::kSkillColumn) = "N";
  }
  for (const Record& record : catalogue.records) writeEntry(sheet, record);
  return sheet.csv();
}

void writeBonds(Sheet& sheet, const Record& general) {
  for (int role = 0; role < std::ssize(general.bonds); ++role) {
    // Factions count from 1: for subKind 2 the deputy's lines begin at column (2 - 1) * 9 + 5 =
    // 14.
    int column = (general.subKind - 1) * kBondColumns + role * kFirstDeputyColumn;
    for (const std::string& bond : general.bonds[role]) {
      sheet.at(general.row, column++) = encode(bond, kBondRoom, general.place);
    }
  }
}

void writeStats(Sheet& sheet, const Record& record) {
  const auto put = [&](int column, int value) {
    sheet.at(kFirstNumberRow + record.row, column) = std::to_string(value);
  };
  if (record.kind == Kind::General) {
    // Attack and defence each advance two columns for a faction, so subKind 3 lies 4 columns past
    // the first.
    put(core::kShuAttack + 2 * (record.subKind - 1), record.attack);
    put(core::kShuDefence + 2 * (record.subKind - 1), record.defence);
    return;
  }
  // For equipment the subKind is the slot, which decides the columns that are filled. Only a mount
  // fills two.
  switch (core::Slot{record.subKind}) {
    case core::Slot::Weapon: return put(core::kWeaponValue, record.attack);
    case core::Slot::Armour: return put(core::kArmourValue, record.defence);
    case core::Slot::Mount:
      put(core::kMountAttack, record.attack);
      return put(core::kMountDefence, record.defence);
    case core::Slot::Jewel: return put(core::kJewelBonus, record.attack);
  }
}

std::string heroSkill(const Catalogue& catalogue) {
  Sheet sheet(kFactions * kBondColumns);
  // An empty cell would count as a skill.
  for (int row = 0; row < kListRows; ++row) {
    for (int column = 0; column < kFactions * kBondColumns; ++column) sheet.at(row, column) = " ";
  }
  // The blanks are written before this loop, so that the entries overwrite them and not the
  // reverse.
  for (const Record& record : catalogue.records) {
    if (record.kind == Kind::General) writeBonds(sheet, record);
    if (record.kind == Kind::General || record.kind == Kind::Equipment) writeStats(sheet, record);
  }
  for (int row = kFirstNumberRow; const int base : catalogue.rowBases) {
    // One base in each row from the first number row down, in the column just after the
    // statistics.
    sheet.at(row++, core::kStatColumns) = std::to_string(base);
  }
  return sheet.csv();
}

}  // namespace

void addTables(Plan& plan, const Catalogue& catalogue) {
  const auto add = [&](const std::string& name, const std::string& bytes) {
    // The table's bytes are both its fingerprint and its result, so it is written again exactly
    // when its content changes. The place is the folder, with no line, because the entries come
    // from many lines.
    plan.add({name, {(plan.content() / "tables").string()}, bytes, [bytes] { return bytes; }});
  };
  add("herodata.csv", heroData(catalogue));
  add("heroskill.csv", heroSkill(catalogue));
}

}  // namespace bake
