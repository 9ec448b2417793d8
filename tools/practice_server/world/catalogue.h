// What there is to own: the server's own copy of the game tables.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/tables/good.h"
#include "core/tables/tables.h"
#include "practice_server/world/dice.h"

namespace practice {

// Narrows a choice of generals or of equipment. What is left at its default does not matter.
struct Wanted {
  core::Kind kind = core::Kind::General;
  int subKind = 0;
  core::Grade grade{};
};

inline Wanted generals(core::Grade grade = {}, core::Faction faction = {}) {
  return {core::Kind::General, static_cast<int>(faction), grade};
}
inline Wanted equipment(core::Grade grade = {}, core::Slot slot = {}) {
  return {core::Kind::Equipment, static_cast<int>(slot), grade};
}

// The same general or equipment, of another element. Each of the five is owned by itself.
constexpr int32_t withElement(int32_t id, int element) { return id - id % 10 + element; }
constexpr int kElements = 5;

// One of the skills that a fifth star can bring to such a unit.
int drawSkill(Wanted unit, Dice& dice);

class Catalogue {
 public:
  // Throws std::runtime_error when the folder lacks the tables.
  explicit Catalogue(const std::filesystem::path& folder);

  const core::Tables& tables() const { return tables_; }
  core::Good good(int32_t id) const { return core::Good(id, tables_); }

  // In the order of the tables, each of the first element.
  std::vector<int32_t> all(Wanted wanted) const;
  // One of them, of any element; 0 when there is none.
  int32_t draw(Wanted wanted, Dice& dice) const;
  // The general, equipment or item of that name, or 0.
  int32_t named(const core::Gb& name) const;

 private:
  core::Tables tables_;
  std::vector<core::Good> goods_;
};

}  // namespace practice
