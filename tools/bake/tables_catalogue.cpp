/*
 * Turns the text sources of the game tables into one list of records, working out rows and ids on
 * the way. readCatalogue() builds a Reader, whose constructor does the whole work: readRows()
 * checks and numbers the headings, cellsOf() cuts lines into cells, and add() hands out rows and
 * ids from counters that the files share. The reading order matters: aliases look up earlier
 * items, skill books take the rows after the items, and bonds attach to generals already listed. A
 * faulty line throws an Error, so no partial catalogue comes back.
 */
#include "bake/tables_catalogue.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <map>

#include "core/tables/tables.h"

namespace bake {
namespace {

using core::Attribute;
using core::Kind;
using core::Slot;
using Names = std::vector<std::string_view>;

// The position, counted from 1, becomes the sub-kind and thus a digit of the id, so moving a name
// changes ids. kFactionBanners keeps the same order.
const Names kFactions = {"蜀", "魏", "吴", "群", "野"};
// attributeOf() converts this position straight to core::Slot, so the order must match that enum.
const Names kSlots = {"武器", "防具", "坐骑", "饰品"};
const Names kGrades = {"名", "良", "凡"};
const Names kItemGroups = {"消耗", "珍宝", "材料", "别名"};
const Names kRoles = {"主将", "副将"};

constexpr int kMaterials = 3;
constexpr int kAliases = 4;
constexpr int kFirstBookRow = 40;
constexpr int kNoElement = 5;
constexpr int kBonusKinds = 7;
constexpr int kSpecialistLead = 8;  // By how much one value exceeds the other in an attacker or defender.
constexpr std::array<size_t, 2> kBondLimits = {5, 4};

// A line under a heading such as "[蜀 名]". The words of the heading are counted from 1.
struct Row {
  Line line;
  int section = 0;
  int grade = 1;
};

// Counts from 1, so 魏 gives 2. That leaves 0 free to mean in readRows() that no heading has come
// yet.
int numberOf(const Names& names, const std::string& word, const Place& place) {
  const auto found = std::ranges::find(names, word);
  if (found == names.end())
    throw Error(place, fmt::format("'{}' is none of {}", word, fmt::join(names, " ")));
  return static_cast<int>(found - names.begin()) + 1;
}

std::vector<Row> readRows(const std::filesystem::path& path, const Names& sections) {
  std::vector<Row> rows;
  Row row;
  for (const Line& line : readLines(path)) {
    if (line.text.starts_with('[') && line.text.ends_with(']')) {
      const auto words = split(line.text.substr(1, line.text.size() - 2), ' ');
      const int section = numberOf(sections, words[0], line.place);
      const int grade = words.size() > 1 ? numberOf(kGrades, words[1], line.place) : 1;
      // Pairs compare by section, then by grade: after (1, 2) may come (2, 1), but not (1, 1) or a
      // second (1, 2). A section and grade thus form one unbroken run in their file, which suits
      // add(), where a group notes just its first row.
      if (std::pair(section, grade) <= std::pair(row.section, row.grade)) {
        throw Error(line.place, "this heading is out of order");
      }
      row = {{}, section, grade};
    } else {
      if (row.section == 0) throw Error(line.place, "a heading must come first");
      row.line = line;
      rows.push_back(row);
    }
  }
  return rows;
}

int wholeNumber(const std::string& text, const Place& place) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that is no digit, so "12a" fails because the end is not
  // the string's closing zero. A minus sign would parse, hence the test for negative values.
  if (error != std::errc() || *end != '\0' || value < 0) throw Error(place, "'" + text + "' is no number");
  return value;
}

Attribute attributeOf(const Record& record) {
  if (record.kind == Kind::Item) return Attribute::Attack;
  if (record.kind == Kind::General) {
    // With a lead of 8, a general with 90 and 82 is an attacker, while 90 and 83 counts as both.
    if (record.attack >= record.defence + kSpecialistLead) return Attribute::Attack;
    if (record.defence >= record.attack + kSpecialistLead) return Attribute::Defence;
    return Attribute::AttackAndDefence;
  }
  if (Slot{record.subKind} == Slot::Jewel) return Attribute::Special;
  if (record.defence == 0) return Attribute::Attack;
  return record.attack == 0 ? Attribute::Defence : Attribute::AttackAndDefence;
}

class Reader {
 public:
  explicit Reader(const std::filesystem::path& folder) {
    for (const Row& row : readRows(folder / "generals.txt", kFactions)) addFighter(Kind::General, row);
    for (const Row& row : readRows(folder / "equipment.txt", kSlots)) addFighter(Kind::Equipment, row);
    for (const Row& row : readRows(folder / "items.txt", kItemGroups)) {
      row.section == kAliases ? addAlias(row.line) : addItem(row);
    }
    for (const Row& row : readRows(folder / "skills.txt", {"技能"})) addSkill(row);
    for (const Row& row : readRows(folder / "bonds.txt", kRoles)) addBond(row);
  }

  Catalogue catalogue;

 private:
  // Fits lines of four, five or six cells: key and name come first and the description last, while
  // the callers read what lies between.
  static Record begin(Kind kind, const Row& row, const std::vector<std::string>& cells) {
    Record record{.place = row.line.place, .kind = kind, .subKind = row.section, .grade = row.grade};
    record.key = cells[0];
    record.name = cells[1];
    record.description = cells.back();
    return record;
  }

  void addFighter(Kind kind, const Row& row) {
    const auto cells = cellsOf(row.line, 6);
    Record record = begin(kind, row, cells);
    record.attack = wholeNumber(cells[2], record.place);
    record.defence = wholeNumber(cells[3], record.place);
    record.look = splitWords(cells[4]);
    // For a jewel the attack cell holds the kind of its bonus, not a strength.
    if (attributeOf(record) == Attribute::Special && record.attack >= kBonusKinds) {
      throw Error(record.place, "a bonus kind lies in 0 to 6");
    }
    add(std::move(record));
  }

  void addItem(const Row& row) {
    const auto cells = cellsOf(row.line, 5);
    Record record = begin(Kind::Item, row, cells);
    record.look = splitWords(cells[2]);
    record.tip = cells[3];
    add(std::move(record));
  }

  void addAlias(const Line& line) {
    const auto cells = cellsOf(line, 2);
    // An alias keeps the key of its original but stands after it, so the search finds the
    // original.
    const auto original = std::ranges::find(catalogue.records, cells[1], &Record::key);
    if (original == catalogue.records.end()) throw Error(line.place, "no item has the key " + cells[1]);
    Record record = *original;
    record.place = line.place;
    record.alias = true;
    record.id = wholeNumber(cells[0], line.place);
    // The id comes from the file, and the row follows from it through the row bases, so the items
    // that set those bases must be in place already. rows_ and serials_ do not move.
    record.row = core::decodeid(record.id, catalogue.rowBases).row;
    catalogue.records.push_back(std::move(record));
  }

  void addSkill(const Row& row) {
    const auto cells = cellsOf(row.line, 4);
    Record skill = begin(Kind::None, row, cells);
    skill.look = splitWords(cells[2]);
    skill.row = skills_++;
    catalogue.records.push_back(skill);

    Record book = skill;
    book.kind = Kind::Item;
    book.subKind = kMaterials;
    book.key = "s_" + skill.key;
    book.name += "书";
    book.description = fmt::format("记载着{}的要诀，可用来提升这项技能。", skill.name);
    book.tip = "用于提升" + skill.name;
    // A drawn skill's book bears the same thing on its cover.
    if (std::ranges::find(book.look, "form=drawn") != book.look.end()) book.look.emplace_back("art=1");
    book.look.emplace_back("form=book");
    // The third skill has row 2, so its book must land on row 42. A wrong number of items in the
    // same columns shows up here at the first book.
    if (add(std::move(book)) != kFirstBookRow + skill.row) {
      throw Error(skill.place, fmt::format("items.txt must list {} items before the books", kFirstBookRow));
    }
  }

  // Gives the record the next row of its columns, and the id that leads there.
  int add(Record record) {
    const int kind = static_cast<int>(record.kind);
    record.row = rows_[core::datacol({.kind = record.kind, .subKind = record.subKind})]++;
    if (record.row >= std::ssize(core::StatTable{})) throw Error(record.place, "this list is full");
    // Each kind has fifteen groups, five sub-kinds of three grades. Sub-kind 2 with grade 3 gets 3
    // + 2 = 5 within its kind; a sixth sub-kind would run into the next kind.
    const int group = 15 * (kind - 1) + 3 * (record.subKind - 1) + record.grade - 1;
    const int serial = ++serials_[group];
    if (serial == 1) catalogue.rowBases.at(group) = record.row;
    // The digits from the left are kind, sub-kind, grade, attribute, a serial padded to three
    // digits such as 007, and a last one that is 5 for items and 0 for the others.
    record.id = std::stoi(fmt::format("{}{}{}{}{:03}{}", kind, record.subKind, record.grade,
                                      static_cast<int>(attributeOf(record)), serial,
                                      record.kind == Kind::Item ? kNoElement : 0));
    return catalogue.records.emplace_back(std::move(record)).row;
  }

  void addBond(const Row& row) {
    const auto cells = cellsOf(row.line, 3);
    const auto members = splitWords(cells[1]);
    for (const std::string& member : members) {
      std::string text = cells[0] + "：" + cells[2];
      // The first {} becomes the names of the other members: in a bond of A, B and C, the text for
      // B says "A、C".
      if (const size_t gap = text.find("{}"); gap != std::string::npos) {
        auto others = members;
        std::erase(others, member);
        text.replace(gap, 2, fmt::to_string(fmt::join(others, "、")));
      }
      giveBond(member, row, text);
    }
  }

  void giveBond(const std::string& member, const Row& row, const std::string& text) {
    bool given = false;
    for (Record& general : catalogue.records) {
      if (general.kind != Kind::General) continue;
      // A member may be a faction instead of a name, and then the line goes to each of its
      // generals.
      if (general.name != member && kFactions[general.subKind - 1] != member) continue;
      auto& bonds = general.bonds[row.section - 1];
      if (bonds.size() == kBondLimits[row.section - 1]) {
        throw Error(row.line.place, general.name + " has no room for another line");
      }
      bonds.push_back(text);
      given = true;
    }
    if (!given) throw Error(row.line.place, member + " is neither a general nor a faction");
  }

  std::map<int, int> rows_;     // How many each group of columns holds so far.
  std::map<int, int> serials_;  // The last serial number of each sub-kind and grade.
  int skills_ = 0;
};

}  // namespace

// A skill ignores the folder and the others ignore the suffix. For the key k, the large picture of
// an item is Handbook/Equip_Big/Things/k.png, and that of a skill is Skill/k_b.png.
std::string Record::picture(std::string_view folder, std::string_view skillSuffix) const {
  if (kind == Kind::None) return fmt::format("Skill/{}{}.png", key, skillSuffix);
  if (kind == Kind::General) return fmt::format("Handbook/{}/{}.png", folder, key);
  return fmt::format("Handbook/Equip_{}/{}{}.png", folder, kind == Kind::Item ? "Things/" : "", key);
}

Catalogue readCatalogue(const std::filesystem::path& folder) { return Reader(folder).catalogue; }

std::vector<std::string> cellsOf(const Line& line, size_t count) {
  std::vector<std::string> cells = split(line.text, '|');
  if (cells.size() != count) throw Error(line.place, fmt::format("expected {} cells", count));
  for (std::string& cell : cells) {
    // In a cell of blanks the search gives npos, and npos + 1 wraps to 0, so the whole cell is
    // erased and the test below reports it.
    cell.erase(cell.find_last_not_of(' ') + 1);
    cell.erase(0, cell.find_first_not_of(' '));
    if (cell.empty()) throw Error(line.place, "a cell is empty");
  }
  return cells;
}

}  // namespace bake
