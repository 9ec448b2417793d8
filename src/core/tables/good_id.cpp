/*
 * Takes an id apart by its decimal digits and turns kind, sub-kind and grade into a group, whose
 * first row plus the serial number gives the table row. The column group depends on kind and
 * sub-kind alone.
 */
#include "core/tables/good_id.h"

#include "core/checked.h"

namespace core {
namespace {

constexpr int kKinds = 3;
constexpr int kSubKinds = 5;
constexpr int kGrades = 3;
constexpr int kGroupWidth = 4;
constexpr int kFirstEquipmentGroup = 7;

int rowOf(int kind, int subKind, int grade, int serial, const RowBases& rowBases) {
  // The digits are unchecked until here, and the index below must stay under 45.
  if (kind < 1 || kind > kKinds || subKind < 1 || subKind > kSubKinds || grade < 1 || grade > kGrades) {
    return -1;
  }
  return saturatingAdd(rowBases[((kind - 1) * kSubKinds + subKind - 1) * kGrades + grade - 1], serial - 1);
}

}  // namespace

IdParts decodeid(int32_t id, const RowBases& rowBases) {
  if (id < 0) return {};
  if (id > kSoulOffset) id -= kSoulOffset;
  // A seven-digit id gets 0 as its element, so the divisions below fit both lengths.
  if (id < 10'000'000) id *= 10;
  // 21310125 gives kind 2, sub-kind 1, grade 3, attribute 1, serial 12 and element 5; its row is
  // rowBases[17] + 11.
  const int kind = id / 10'000'000;
  const int subKind = id / 1'000'000 % 10;
  const int grade = id / 100'000 % 10;
  return {.kind = Kind{kind},
          .subKind = subKind,
          .grade = Grade{grade},
          .attribute = Attribute{id / 10'000 % 10},
          .row = rowOf(kind, subKind, grade, id / 10 % 1000, rowBases),
          .element = Element{id % 10}};
}

int datacol(const IdParts& parts) {
  switch (parts.kind) {
    case Kind::General: return (parts.subKind - 1) * kGroupWidth;
    case Kind::Equipment: return (kFirstEquipmentGroup + parts.subKind - 1) * kGroupWidth;
    case Kind::Item: return kItemColumn;
    default: return kSkillColumn;
  }
}

}  // namespace core
