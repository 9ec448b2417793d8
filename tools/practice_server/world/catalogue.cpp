/*
 * Loads the game tables and lists the generals, equipment and items that can be drawn. The
 * constructor fills goods_ once; all() filters that list, draw() picks from the result, and
 * named() searches it.
 */
#include "practice_server/world/catalogue.h"

#include <stdexcept>

#include "core/rules/growth.h"
#include "core/tables/items.h"
#include "engine/files.h"

namespace practice {

using core::Kind;

int drawSkill(Wanted unit, Dice& dice) {
  const core::SkillGroup skills = core::starSkills(unit.kind, unit.subKind);
  return skills.first + dice.below(skills.count);
}

Catalogue::Catalogue(const std::filesystem::path& folder) {
  engine::Files files(folder, folder);
  // Must come before the listing below, which reads the loaded tables.
  if (!tables_.load(files)) throw std::runtime_error("cannot read the game tables in " + folder.string());

  const auto list = [this](Kind kind, auto last_sub_kind) {
    // Sub-kinds start at 1, as 0 means any in a Wanted.
    for (int sub_kind = 1; sub_kind <= static_cast<int>(last_sub_kind); ++sub_kind) {
      for (const auto& entry : core::Entry::list(kind, sub_kind, tables_)) {
        const int32_t id = entry.listedId();
        // Each entry is listed once, in one form: 1234567 becomes 12345670, while an id from ten
        // million up is given element 0.
        goods_.push_back(good(id < 10'000'000 ? id * 10 : withElement(id, 0)));
      }
    }
  };
  list(Kind::General, core::Faction::Special);
  list(Kind::Equipment, core::Slot::Jewel);
  for (int row = 0; row < core::item::kCount; ++row) goods_.push_back(good(core::item::inRow(row)));
}

std::vector<int32_t> Catalogue::all(Wanted wanted) const {
  std::vector<int32_t> ids;
  for (const core::Good& good : goods_) {
    if (good.kind() == wanted.kind && (wanted.subKind == 0 || good.subKind() == wanted.subKind) &&
        (wanted.grade == core::Grade{} || good.grade() == wanted.grade)) {
      ids.push_back(good.id());
    }
  }
  return ids;
}

int32_t Catalogue::draw(Wanted wanted, Dice& dice) const {
  const std::vector<int32_t> ids = all(wanted);
  // Nothing matched, so 0 is returned before pick() sees an empty list.
  if (ids.empty()) return 0;
  const int32_t id = dice.pick(ids);
  // The list holds a single form of each general and piece, so the element is drawn separately.
  // Items keep their id.
  return wanted.kind == Kind::Item ? id : withElement(id, dice.below(kElements));
}

int32_t Catalogue::named(const core::Gb& name) const {
  for (const core::Good& good : goods_) {
    if (good.rawName() == name) return good.id();
  }
  return 0;
}

}  // namespace practice
