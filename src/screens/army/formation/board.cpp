/*
 * Draws the formation from the shared state and the selection. The constructor lays out the rows,
 * then either the details of a general or, over an empty place, a notice with a button. addDetails
 * keeps the general's id and the nodes it makes, and the redraw methods later renew just those
 * from the state as it then is. Where a notice was drawn instead, those nodes are missing and the
 * redraws skip them.
 */
#include "screens/army/formation/board.h"

#include "core/state/shared.h"

namespace screens::army {
namespace {

using core::Element;

// By element: the one that feeds it.
constexpr std::array kFedBy{Element::Earth, Element::Metal, Element::Water, Element::Wood, Element::Fire};

// Indexed by deputy seat, so the order must match that of seatopen.
constexpr std::array<std::string_view, formation::kDeputies> kDeputyConditions{
    "主将等级达到50级", "主将忠诚达到100", "主将星级达到5星"};

constexpr Face kRemedyButton{"Button/bt4_nor.png", "Button/bt4_pre.png"};

struct Vacancy {
  std::string message;
  std::string_view caption;
  Remedy remedy;
};

Vacancy vacancyOf(const Selection& selection) {
  // Tested first: a closed deputy seat depends on the main general, not on the lord's level. With
  // deputy 1 closed, the notice names the loyalty condition and the button leads to raising the
  // main general.
  if (selection.deputy && !selection.seatopen[*selection.deputy]) {
    return {fmt::format("副将无法上阵,\n{}时开启!", kDeputyConditions[*selection.deputy]),
            "Button/tishengzhujiang.png", Remedy::RaiseMainGeneral};
  }
  const int opens_at = core::open_def[selection.column()];
  // Only the defence camp waits for a level, one for each column. An empty place that is open
  // falls through to the last case, which offers to seat a general.
  if (!selection.deputy && selection.camp() == formation::Camp::Defence && state::level < opens_at)
    return {fmt::format("等级达到{}级时开启!", opens_at), "Button/zuorenwu.png", Remedy::DoTasks};
  return {"将领栏为空,\n请尽快上阵将领!", "Button/shangzhenjiangling.png", Remedy::PlaceGeneral};
}

}  // namespace

// A reference into the shared state, for reading and for writing. Any slot other than 0 and 1
// gives the jewel's stars.
int& equipmentStars(int equipslot) {
  if (equipslot == 0) return state::friendc_equip_slv;
  return equipslot == 1 ? state::friendc_horse_slv : state::friendc_jewel_slv;
}

Board::Board(const Selection& selection, Build build, std::function<void(Remedy)> remedy_pressed) {
  formation::addStrips(*this);
  camp_tab_ = add<formation::CampTab>({}, selection.camp());
  troops_ = addAtlas(state::troops, font::kTroops, {407, 674, 0, anchor::kCentre});
  addRows(selection);
  if (selection.mainGeneral() != 0) addMainGeneral(core::Good(selection.mainGeneral()));
  // A later redraw of the same empty attack slot gives the notice, since build is then Redraw.
  const bool unmasked = build == Build::First && selection.camp() == formation::Camp::Attack;
  if (!selection.empty()) {
    addDetails(selection.general());
  } else if (unmasked) {
    addDetails(kPlaceholderGeneral);
  } else {
    addVacancy(selection, std::move(remedy_pressed));
  }
}

void Board::addRows(const Selection& selection) {
  // The deputies' arrays have no index for the main general: they hold the deputies of the
  // selected one, while state::hero covers both camps.
  formation::Lineup lineup{.seat = selection.column(),
                           .deputy = selection.deputy,
                           .bonus = state::army_add,
                           .bonus_stars = state::army_addslv};
  for (int i = 0; i < formation::kSeats; ++i) {
    const int slot = firstSlotOf(selection.camp()) + i;
    lineup.seats[i] = {state::hero[slot], state::hero_slv[slot], state::level >= core::open_def[i]};
  }
  for (int k = 0; k < formation::kDeputies; ++k)
    lineup.deputies[k] = {state::army_hero_id[k], state::army_slv[k], selection.seatopen[k]};
  formation::addLineup(*this, lineup);
}

void Board::addMainGeneral(const core::Good& general) {
  addLabel(general.name(), {.size = 17, .color = kBlack, .fit = 66}, {70, 541, 0, anchor::kRight});
  const int element = static_cast<int>(general.element());
  // An element without an entry in kFedBy gets the name but no advice; indexing with it would read
  // outside the table.
  if (!core::inRange(kFedBy, element)) return;
  addLabel(fmt::format("上阵主将为{}系\n推荐副将为{}系", core::elementName(general.element()),
                       core::elementName(kFedBy[element])),
           {.size = 18, .color = kBlack, .align = Align::Right}, {460, 502, 0, anchor::kTopRight});
}

void Board::addDetails(int32_t general) {
  // The redraws are given no id, so they look the general up again by this one.
  shown_ = general;
  sheet_ = add<UnitSheet>({141, 227}, selectedGeneral(general), UnitSheet::kTroughInFormation);
  for (int k = 0; k < formation::kEquipmentSlots; ++k) {
    // An empty node to hold the slot's place; redrawEquipment fills it, now and after each change.
    equipment_[k] = add();
    redrawEquipment(k);
  }
}

void Board::redrawEquipment(int equipslot) {
  Node* slot = core::at(equipment_, equipslot).get();
  // No node was made if the place shows a notice.
  if (!slot) return;
  slot->removeChildren();
  formation::addEquipmentSlot(*slot, equipslot, {state::army_equip_id[equipslot], equipmentStars(equipslot)},
                              "点击装备");
}

void Board::redrawFigures() {
  if (!sheet_) return;
  // Facts are read afresh, because the answer has changed the state since the sheet was built.
  const GeneralFacts general = selectedGeneral(shown_);
  sheet_->setCombatValue(core::combatValue(general.attack, general.defence, general.troops));
  sheet_->setSkillCount(core::countSkills(core::Good(shown_), general.role, general.skills, general.stars));
}

void Board::redrawPost() {
  // Ahead of the early return, because the lord's troops are shown over an empty place too.
  troops_->setNumber(state::troops);
  if (!sheet_) return;
  const GeneralFacts general = selectedGeneral(shown_);
  sheet_->setTroops(general.troops);
  sheet_->setPost(general.post);
  sheet_->setCombatValue(core::combatValue(general.attack, general.defence, general.troops));
}

void Board::addVacancy(const Selection& selection, std::function<void(Remedy)> remedy_pressed) {
  const Vacancy vacancy = vacancyOf(selection);
  addSprite("Background/army_notice.png", {240, 300});
  add<ShadowedLabel>({240, 300}, vacancy.message, TextStyle{.size = 32, .color = kBlack},
                     Shadow{.color = kWhite});
  // bind_front keeps its own copy of the remedy, so the button can still report it after the local
  // vacancy is gone.
  add<CaptionedButton>({240, 130}, kRemedyButton, vacancy.caption,
                       std::bind_front(std::move(remedy_pressed), vacancy.remedy),
                       CaptionedButton::kWellRaised);
}

}  // namespace screens::army
