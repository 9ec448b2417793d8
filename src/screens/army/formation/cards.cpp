// The army screen's cards. One that lies over the backpack is about its picked row, and leads back to it.
#include "core/state/shared.h"
#include "screens/army/formation/army_view.h"

namespace screens::army {
namespace {

// Only the id is passed in; the rest comes from the shared fields of the last equipment answer.
// Call it only once the answer about this id has arrived.
EquipmentFacts shownEquipment(int32_t id) {
  return {.id = id,
          .level = state::e_s_lv,
          .experience = state::e_s_cur_exp,
          .stars = state::e_s_slv,
          .spirit = state::e_s_sharp,
          .values = {state::s_eq_min, state::s_eq_max},
          .star_skill = state::e_s_skill_tag,
          .star_skill_level = state::e_army_skill_lv};
}

}  // namespace

template <class Card, class Facts>
Card& ArmyView::openCard(const Facts& facts) {
  // Removed directly and not through closeCard, which would also drop picked_, the row that the
  // new card is about.
  card_.remove();
  Card& card = open<Card>(kCardZ, facts, [this] { ClosePressed(); });
  card.setTouchable(!state::isteach);
  card_ = card;
  return card;
}

void ArmyView::showhero() {
  if (picked_) {
    // The card of a row reads its facts from the selected general's fields, so the row's values
    // overwrite them. leaveBackpack asks for the selected general again for this reason.
    state::s_lv = core::at(state::bag_lv, *picked_);
    state::s_slv = core::at(state::bag_slv, *picked_);
    state::s_he_ismain = 1;
  }
  const int32_t id = picked_ ? core::at(state::bag_id, *picked_) : selection_.general();
  card_general_ = selectedGeneral(id, state::army_skill_lv);
  GeneralFacts first_page = card_general_;
  // A general in the deputy role, seen from a main seat, starts with no skills listed.
  // card_general_ keeps them all, so tapSkillTab can still show them.
  if (first_page.role == core::Role::Deputy && !selection_.deputy) first_page.skills = {};

  heromenu_ = openCard<GeneralCard>(first_page);
  card_->addFootButton(90, "Button/tisheng3.png", [this, id] { UpHeroPressed(id); });
  // Over the backpack the same two buttons mean placing the row's general and going back;
  // otherwise they confer a post and change the general.
  card_->addFootButton(240, picked_ ? "Button/shangzhen.png" : "Button/fengguan.png",
                       [this] { GivePosPressed(); });
  card_->addFootButton(390, picked_ ? "Button/fanhui2.png" : "Button/genghuan.png",
                       [this] { UseHeroPressed(); });
}

void ArmyView::showequip() {
  const bool of_row = picked_ && pack_->kind == core::Kind::Equipment;
  // An answer about worn equipment that arrives after another panel has opened is dropped.
  if (panelOpen() && !of_row) return;
  const int32_t id = of_row ? core::at(state::bag_id, *picked_) : state::army_equip_id[equipslot_];
  if (id == 0 && !of_row) return;
  openCard<EquipmentCard>(shownEquipment(id));
  card_->addFootButton(130, "Button/tisheng2.png", [this, id] { UpHeroPressed(id); });
  card_->addFootButton(350, of_row ? "Button/fanhui.png" : "Button/xiexia.png", [this] { UnUsePressed(); });
}

void ArmyView::showjob() {
  // The posts take the place of the general's card, which would otherwise lie above them at
  // kCardZ.
  closeCard();
  postmenu_.remove();
  postmenu_ = open<PostsPanel>(kPanelZ, *this, selection_.general(), [this] { ClosePressed(); });
  postmenu_->setTouchable(!state::isteach);
}

void ArmyView::tapSkillTab(Point at) {
  const std::optional<core::Role> role = SkillPages::tabAt(at);
  if (!role) return;
  play(sound::kClick);
  heromenu_->showSkills(inRole(card_general_, *role));
}

void ArmyView::GivePosPressed() {
  if (busy()) return;
  if (picked_) {
    // Must come before closeCard, which clears the picked row. The backpack itself stays until
    // takePlacement closes it.
    placeGeneral(*picked_);
    return closeCard();
  }
  play(sound::kClick);
  ask(request::ArmyPosts{}, state::ArmyView4);
}

void ArmyView::UseHeroPressed() {
  if (busy()) return;
  play(sound::kClick);
  closeCard();
  // Over the backpack, closing the card was the whole step back. Without one, as from the button
  // on an empty place, the list of generals is asked for.
  if (!pack_) askForList(kFirstGenerals);
}

void ArmyView::UnUsePressed() {
  if (busy()) return;
  play(sound::kClick);
  closeCard();
  if (pack_) return;
  // The exchange gives the request the old id and empties the slot in one step, so takeUnequipping
  // draws it empty.
  ask(request::Unequip{selection_.general(), std::exchange(state::army_equip_id[equipslot_], 0)},
      state::ArmyView3);
}

void ArmyView::ClosePressed() {
  if (busy()) return;
  play(sound::kClick);
  closeCard();
  postmenu_.remove();
}

void ArmyView::closeCard() {
  card_.remove();
  // Without a picked row the card did not lie over the backpack, and there is no picker to wake.
  if (!std::exchange(picked_, {})) return;
  picker_->setLive(true);
  picker_->showSearchBox(true);
}

}  // namespace screens::army
