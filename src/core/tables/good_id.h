// The id of a general, a piece of equipment or an item. Its eight digits are: kind, sub-kind, grade,
// attribute, a serial number of three digits, and element. An id of seven digits lacks the element.
#pragma once

#include <array>
#include <cstdint>

namespace core {

// Digits come from a server, so a value of these types need not be one of those named.
enum class Kind { None, Equipment, General, Item };
enum class Faction { Shu = 1, Wei, Wu, Qun, Special };  // the sub-kind of a general
enum class Slot { Weapon = 1, Armour, Mount, Jewel };   // the sub-kind of equipment
enum class Grade { Famous = 1, Fine, Common };          // 名, 良, 凡
enum class Attribute { Attack = 1, Defence, AttackAndDefence, Special };
enum class Element { Metal, Water, Wood, Fire, Earth };

// The soul of a general or of equipment is an item whose id is this much greater.
constexpr int32_t kSoulOffset = 300'000'000;

struct IdParts {
  Kind kind = Kind::None;
  int subKind = 0;
  Grade grade{};
  Attribute attribute{};
  int row = -1;  // in both tables; -1 when the id belongs to no group
  Element element{};

  friend bool operator==(const IdParts&, const IdParts&) = default;
};

// The first row of each group: 3 kinds of 5 sub-kinds of 3 grades.
using RowBases = std::array<int, 45>;

// A negative id has no parts: all stay at their defaults.
IdParts decodeid(int32_t id, const RowBases& rowBases);

// The first of the group's four columns in herodata.csv.
constexpr int kItemColumn = 44;
constexpr int kSkillColumn = 49;
int datacol(const IdParts& parts);

}  // namespace core
