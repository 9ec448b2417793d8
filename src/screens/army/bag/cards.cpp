/*
 * Turns an entry of the bag into the facts that the shared card classes draw. Id, level and stars
 * come from parallel lists at the entry's index, while the finer details come from single values
 * in `state` that hold one entry at a time. The general's card also keeps its facts, so that a tap
 * on a tab can redraw the skills.
 */
#include "screens/army/bag/cards.h"

#include "core/state/army.h"
#include "core/state/shared.h"
#include "screens/common/picker/ordering.h"

namespace screens::army {
namespace {

using core::Role;

constexpr SkillStyle kFirstPage{.idle = {0, 65, 65}, .star_size = 16};
constexpr SkillStyle kTurnedPage{.in_force = {0, 130, 140}, .idle = {0, 50, 50}, .star_size = 16};
constexpr SkillStyle kEquipmentSkill{.star_size = 16, .separator = "："};

// The `hero_` values have no index, so they must belong to this same entry when the card is made.
// Otherwise one general's level would stand beside another's troops.
GeneralFacts generalFacts(int index) {
  return {.id = core::at(state::bag_id, index),
          .level = core::at(state::bag_lv, index),
          .experience = state::hero_cur_exp,
          .stars = core::at(state::bag_slv, index),
          .loyalty = state::hero_faith,
          .post = state::hero_pos_id,
          .troops = state::hero_troops,
          .attack = {state::hero_amin, state::hero_amax},
          .defence = {state::hero_dmin, state::hero_dmax},
          .role = state::ismain ? Role::Main : Role::Deputy,
          .skills = state::hero_skill,
          .star_skill = state::skilltag,
          .star_skill_level = core::at(state::s_skill_lv, state::skilltag)};
}

EquipmentFacts equipmentFacts(int index) {
  return {.id = core::at(state::bag_id, index),
          .level = core::at(state::bag_lv, index),
          .experience = state::eq_cur_exp,
          .stars = core::at(state::bag_slv, index),
          .spirit = state::eq_sharp,
          .values = {state::eq_min, state::eq_max},
          .star_skill = state::skilltag,
          .star_skill_level = core::at(state::s_skill_lv, state::skilltag)};
}

// A soul gets its word on a second line under the name and a description composed here; other
// goods use the texts they carry.
ItemFacts itemFacts(const core::Good& item) {
  if (!item.isSoul()) return {item.name(), item.description(), item.largePicture()};
  return {fmt::format("{}\n{}", item.name(), soulWord(item.id())),
          fmt::format("极为罕见的{0}{1},可用于{0}冲星。", item.name(), soulWord(item.id())),
          item.largePicture()};
}

}  // namespace

// The card opens on the Main skills whatever the general's own role, in step with the initial
// `skilltab_`. `general_` keeps the facts with that role unchanged.
BagGeneralCard::BagGeneralCard(int index, const Callback& close)
    : GeneralCard(inRole(generalFacts(index), Role::Main), close, kFirstPage), general_(generalFacts(index)) {
  addFootButton(240, "Button/queding2.png", close);
}

void BagGeneralCard::tapSkillTab(Point at) {
  const std::optional<Role> role = SkillPages::tabAt(at);
  if (!role) return;
  play(sound::kClick);
  // Stores the new tab and compares it with the old in one step, so a tap on the open tab clicks
  // but redraws nothing.
  if (std::exchange(skilltab_, *role) != *role) showSkills(inRole(general_, *role), kTurnedPage);
}

BagEquipmentCard::BagEquipmentCard(int index, const Callback& close)
    : EquipmentCard(equipmentFacts(index), close, kEquipmentSkill) {
  addFootButton(240, "Button/queding.png", close);
}

BagItemCard::BagItemCard(int index, const Callback& close)
    : ItemCard(itemFacts(core::Good(core::at(state::bag_id, index))), close) {
  if (core::Good(core::at(state::bag_id, index)).isSoul())
    page().addSprite("Handbook/hun1.png", card::kItem.picture);
  addFootButton(240, "Button/queding.png", close);
}

}  // namespace screens::army
