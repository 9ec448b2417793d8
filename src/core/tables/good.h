// What the tables say about a general, a piece of equipment, an item or a skill. Any id or row may be
// asked for: what the tables lack is an empty text or 0.
//
//   const core::Good good(state::bag_id[i]);
//   show(good.smallPicture(), good.name());
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/tables/good_id.h"
#include "core/text/gb.h"

namespace core {

struct Tables;
const Tables& clientTables();

// One row of a group of columns in herodata.csv.
class Entry {
 public:
  Entry(int row, int column, const Tables& tables = clientTables())
      : tables_(&tables), row_(row), column_(column) {}

  // The rows of a group, from the first to the end of its list.
  static std::vector<Entry> list(Kind kind, int subKind, const Tables& tables = clientTables());

  int row() const { return row_; }
  // It is no entry, but the mark after the last.
  bool endsList() const;

  // As the table holds them, for searching and composing.
  Gb rawName() const;
  Gb rawDescription() const;
  // Ready for a label: UTF-8, with the placeholders put back.
  std::string name() const { return gbkcopy2(rawName()); }
  std::string description() const { return gbkcopy2(rawDescription()); }

  std::string largePicture() const;
  std::string smallPicture() const;

  // The id that the table gives the entry.
  int32_t listedId() const;

 protected:
  const Tables& tables() const { return *tables_; }
  std::string cell(int offset) const;

 private:
  const Tables* tables_;
  int row_;
  int column_;
};

// One of the lord's skills, by its number.
class Skill : public Entry {
 public:
  static constexpr int kCount = 46;

  explicit Skill(int number, const Tables& tables = clientTables()) : Entry(number, kSkillColumn, tables) {}

  std::string icon() const;
  // Its name in brush lettering.
  std::string namePicture() const;
  // The item that raises it.
  Entry book() const;
};

enum class Role { Main, Deputy };

class Good : public Entry {
 public:
  explicit Good(int32_t id, const Tables& tables = clientTables());

  int32_t id() const { return id_; }
  // A soul has the kind, the name and everything else of what it is the soul of.
  bool isSoul() const { return id_ > kSoulOffset; }

  Kind kind() const { return parts_.kind; }
  bool isGeneral() const { return kind() == Kind::General; }
  bool isEquipment() const { return kind() == Kind::Equipment; }
  int subKind() const { return parts_.subKind; }
  Faction faction() const { return Faction{subKind()}; }
  Slot slot() const { return Slot{subKind()}; }
  Grade grade() const { return parts_.grade; }
  Attribute attribute() const { return parts_.attribute; }
  Element element() const { return parts_.element; }

  // What an item does, in a few words.
  Gb rawEffect() const;

  // The values of the stat tables. A general has both and so has a mount, in per cent; a weapon has
  // only attack (whatever its attribute) and armour only defence. Cards show all but a mount's doubled.
  int attack() const;
  int defence() const;
  // Which of the seven bonus kinds a jewel gives.
  int bonusKind() const;

  // A general's skill lines in UTF-8: at most five as main general, four as deputy.
  std::vector<std::string> skills(Role role) const;

 private:
  Good(int32_t id, const IdParts& parts, const Tables& tables)
      : Entry(parts.row, datacol(parts), tables), id_(id), parts_(parts) {}

  int stat(int column) const;
  int attackColumn() const;

  int32_t id_;
  IdParts parts_;
};

}  // namespace core
