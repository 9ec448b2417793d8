// The handbook lists whatever the lord has ever had.
#include "core/rules/handbook.h"

#include "core/protocol/replies/growth.h"
#include "core/protocol/requests/growth.h"
#include "practice_server/features.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

using core::Kind;
using Flags = std::vector<uint8_t>;

// Five for each entry of the tab.
Flags variantFlags(const Lord& lord, Kind kind, int tab) {
  Flags flags;
  // An empty list is enough here, since `withFlags` fills it up with zeros.
  if (tab < 0) return flags;
  // Tabs are numbered from 0 in the request and from 1 in the catalogue. The saturating sum keeps
  // the highest int from overflowing.
  for (const int32_t id : lord.world.catalogue.all({kind, core::saturatingAdd(tab, 1)})) {
    // The order of the elements fixes the place of each flag: the entry at index 2 owns flags 10
    // to 14.
    for (const core::Element element : core::kHandbookElements) {
      flags.push_back(lord.army.collected.contains(withElement(id, static_cast<int>(element))));
    }
  }
  return flags;
}

bool hasItem(const Lord& lord, int row) { return lord.army.collected.contains(item::inRow(row)); }

// One that he has raised, or that something of five stars has drawn.
bool hasSkill(const Lord& lord, int skill) {
  const auto drew = [skill](const Unit& unit) {
    return unit.stars == Unit::kTopStars && unit.skill == skill;
  };
  // Level 1 alone does not count as raised, so an untouched skill needs a unit that drew it. Both
  // generals and equipment can do so.
  return lord.army.skillLevels.at(skill) > 1 || std::ranges::any_of(lord.army.list(Kind::General), drew) ||
         std::ranges::any_of(lord.army.list(Kind::Equipment), drew);
}

// `has` is `hasItem` or `hasSkill`. Flags are numbered from the start of the span, so the first
// row of a tab is flag 0.
Flags rowFlags(const Lord& lord, core::RowSpan rows, bool (*has)(const Lord&, int)) {
  Flags flags;
  for (int i = 0; i < rows.count; ++i) flags.push_back(has(lord, rows.first + i));
  return flags;
}

template <class Reply, auto& Key>
Reply withFlags(Flags flags) {
  reply::ValueOf<Key> field{};
  // The field has a fixed length, so the list is cut or filled with zeros to fit before it is
  // copied. Two flags 1, 0 in a field of four become 1, 0, 0, 0.
  flags.resize(field.size());
  std::ranges::copy(flags, field.begin());
  return with<Reply, Key>(field);
}

template <size_t Tabs>
std::array<int, Tabs> tabLengths(const Catalogue& catalogue, Kind kind) {
  std::array<int, Tabs> lengths;
  // Raised before use, so the first length is that of tab 1, in line with `variantFlags`.
  for (int tab = 0; int& length : lengths) length = static_cast<int>(catalogue.all({kind, ++tab}).size());
  return lengths;
}

reply::Handbook summary(const Lord& lord) {
  const Catalogue& catalogue = lord.world.catalogue;
  // The places stand for generals, equipment, items and skills, in this order, in both arrays.
  std::array<int, 4> collected{};
  std::array<int, 4> totals{};
  const auto count = [&](int category, bool has) {
    // The flag adds 1 or 0, while the total grows in either case.
    collected[category] += has;
    ++totals[category];
  };
  for (const Kind kind : {Kind::General, Kind::Equipment}) {
    for (const int32_t id : catalogue.all({kind})) {
      // A good counts once, whichever of its variants he has had. The set is sorted, so the first
      // id not below `id` settles it: for an id of 100, it must lie between 100 and 99 +
      // `kElements`.
      const auto variant = lord.army.collected.lower_bound(id);
      count(kind == Kind::General ? 0 : 1, variant != lord.army.collected.end() && *variant < id + kElements);
    }
  }
  for (int row = 0; row < item::kCount; ++row) count(2, hasItem(lord, row));
  for (int skill = 0; skill < core::Skill::kCount; ++skill) count(3, hasSkill(lord, skill));
  // The numbers of tabs, 5 for generals and 4 for equipment, set the lengths of the last two
  // fields.
  return with<reply::Handbook, state::h_handbook, state::t_h_handbook, state::h_cur_hero, state::h_cur_equip>(
      collected, totals, tabLengths<5>(catalogue, Kind::General), tabLengths<4>(catalogue, Kind::Equipment));
}

}  // namespace

void addHandbookRules(Zone& zone) {
  zone.on<request::Handbook>([](Session& s) { s.reply(summary(s.lord)); });
  // The four tabbed pages share `withFlags`. Generals and equipment are looked up by variant,
  // items and skills by spans of rows.
  zone.on<request::HandbookGenerals>([](Session& s, const request::HandbookGenerals& asked) {
    s.reply(withFlags<reply::HandbookGenerals, state::d1_num>(
        variantFlags(s.lord, Kind::General, asked.category)));
  });
  zone.on<request::HandbookEquipment>([](Session& s, const request::HandbookEquipment& asked) {
    s.reply(withFlags<reply::HandbookEquipment, state::d2_num>(
        variantFlags(s.lord, Kind::Equipment, asked.category)));
  });
  zone.on<request::HandbookItems>([](Session& s, const request::HandbookItems& asked) {
    const core::RowSpan rows = core::at(core::kHandbookItems, asked.category);
    s.reply(withFlags<reply::HandbookItems, state::d3_num>(rowFlags(s.lord, rows, hasItem)));
  });
  zone.on<request::HandbookSkills>([](Session& s, const request::HandbookSkills& asked) {
    const core::RowSpan rows = core::at(core::kHandbookSkills, asked.category);
    s.reply(withFlags<reply::HandbookSkills, state::d4_num>(rowFlags(s.lord, rows, hasSkill)));
  });
}

}  // namespace practice
