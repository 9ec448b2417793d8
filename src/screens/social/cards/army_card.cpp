/*
 * Shows another lord's formation one general at a time. A tap on a camp, seat or deputy changes
 * the selection, which lives in `camp_`, `deputy_` and the shared `state::choosehero`, and asks
 * for that place. The owner passes the answer on through `takeReply`, which rebuilds the whole
 * page from the shared `friendc_` values. Until then the page still shows the previous general,
 * apart from the camp tab, which lights at once.
 */
#include "screens/social/cards/army_card.h"

#include "core/protocol/requests/social.h"
#include "core/state/handover.h"
#include "core/state/shared.h"
#include "core/state/social.h"
#include "screens/common/facts.h"

namespace screens::social {
namespace {

constexpr Picture kBackdrop[] = {{"Background/bg_big480718.png", {240, 400}},
                                 {"Background/bg_chakanzhanli.png", {240, 740}}};

int32_t mainGeneral() { return core::at(state::friendc_hero_idm, state::choosehero); }

}  // namespace

ArmyCard::ArmyCard(Screen& screen, ArmyCardOptions options)
    : Panel({.dims = false}), screen_(screen), options_(std::move(options)), page_(add(onScreen(0, 0))) {
  hide();
  // The seat is shared state and may hold an earlier value. It must be reset before the request,
  // whose place is computed from it.
  state::choosehero = 0;
  askForSelected();
}

bool ArmyCard::takeReply() {
  // No troops means an empty place. If the card is still hidden, this was the first reply and
  // there is nothing to fall back on, so the card goes.
  if (state::friendc_troops == 0) {
    refuse(options_.changed_tip);
    if (!visible()) remove();
    return false;
  }
  play(sound::kPage);
  initchakan();
  show();
  return true;
}

void ArmyCard::initchakan() {
  state::s_he_ismain = !deputy_;
  if (!deputy_)
    open_deputies_ = core::openDeputySeats(state::friendc_lv, state::friendc_faith, state::friendc_slv);

  // The page is emptied first so that replies do not pile up on each other. The old camp tab goes
  // with it, and `addSummary` sets `camp_tab_` again.
  page_.removeChildren();
  page_.addSprites(kBackdrop);
  formation::addStrips(page_);
  addSummary();
  addSeats();
  // An id of 0 marks a seat without a general. The summary and the seats stay, and a notice takes
  // the place of his sheet.
  if (mainGeneral() != 0) return addGeneral();
  page_.addSprite("Thing/bag_tou.png", {240, 300});
  page_.addLabel("该位置未上阵武将", {.color = kBlack}, {240, 300});
}

void ArmyCard::addSummary() {
  page_.addAtlas(state::friendc_t_power, font::kPower, {50, 741, 0, anchor::kLeft});
  page_.addAtlas(state::friendc_t_troops, font::kTroops, {407, 674, 0, anchor::kCentre});
  page_.add<ShadowedLabel>({240, 741, 0, anchor::kRight}, a2u(options_.name),
                           TextStyle{.size = 17, .fit = 98});
  page_.addLabel("的军队", {.size = 16, .color = kBlack}, {242, 741, 0, anchor::kLeft});
  page_.addButton("Button/chakanliang.png", "Button/chakanan.png", {405, 724}, [this] { XIsPressed(); });
  camp_tab_ = page_.add<formation::CampTab>({}, camp_);
}

void ArmyCard::addSeats() {
  formation::Lineup lineup{.seat = state::choosehero,
                           .deputy = deputy_,
                           .bonus = state::friendc_army_add,
                           .bonus_stars = state::friendc_army_slv};
  // A seat counts as open once the level reaches its entry in `open_def`; a level equal to the
  // entry is enough.
  for (int i = 0; i < formation::kSeats; ++i) {
    lineup.seats[i] = {state::friendc_hero_idm[i], state::friendc_hero_slvm[i],
                       state::friendc_lv >= core::open_def[i]};
  }
  for (int i = 0; i < formation::kDeputies; ++i)
    lineup.deputies[i] = {state::friendc_hero_id[i], state::friendc_hero_slv[i], open_deputies_[i]};
  formation::addLineup(page_, lineup);
  page_.addLabel(core::Good(mainGeneral()).name(), {.size = 17, .color = kBlack, .fit = 76}, {45, 541});
}

void ArmyCard::addGeneral() {
  // Main generals and deputies share the same fields for level, stars, troops and equipment, so
  // only the id and the role depend on who is shown.
  const GeneralFacts general{.id = deputy_ ? state::friendc_hero_id[*deputy_] : mainGeneral(),
                             .level = state::friendc_lv,
                             .experience = state::friendc_exp,
                             .stars = state::friendc_slv,
                             .loyalty = state::friendc_faith,
                             .post = state::friendc_po_id,
                             .troops = state::friendc_troops,
                             .role = deputy_ ? core::Role::Deputy : core::Role::Main};
  auto& sheet = page_.add<UnitSheet>({141, 227}, general, UnitSheet::kTroughInFormation);
  sheet.setCombatValue(state::friendc_power);
  // The number in force comes with the reply, while the total is worked out here from the
  // general's id, role and stars.
  sheet.setSkillCount(
      {.in_force = state::friendc_skillnum,
       .total = core::countSkills(core::Good(general.id), general.role, {}, general.stars).total});

  formation::addEquipment(page_,
                          {{{state::friendc_equip_id, state::friendc_equip_slv},
                            {state::friendc_horse_id, state::friendc_horse_slv},
                            {state::friendc_jewel_id, state::friendc_jewel_slv}}},
                          "未装备");
}

// The first area that is hit takes the tap, so one tap starts at most one request.
void ArmyCard::onScreenTap(Point at) {
  if (!visible() || screen_.busy()) return;
  if (const auto camp = formation::campAt(at)) return tapCamp(*camp);
  if (const auto seat = formation::seatAt(at)) return tapSeat(*seat);
  if (const auto deputy = formation::deputyAt(at)) tapDeputy(*deputy);
}

void ArmyCard::tapCamp(Camp camp) {
  if (camp == camp_) return;
  if (camp == Camp::Defence && !options_.has_defence_camp) return refuse("该页无可查看将领");
  play(sound::kCheck);
  // The tab exists by now, since taps are dropped until a reply has built the page and shown it.
  camp_tab_->light(camp);
  camp_ = camp;
  // Another camp starts at its first seat with the main general, as the old seat and deputy
  // belonged to the camp just left.
  state::choosehero = 0;
  deputy_.reset();
  askForSelected();
}

void ArmyCard::tapSeat(int seat) {
  // While a deputy is shown, a tap on his own seat leads back to the main general. With seat 2 and
  // a deputy selected, tapping seat 2 clears the deputy and asks again; a second tap does nothing.
  if (seat == state::choosehero && !deputy_) return;
  if (state::friendc_hero_idm[seat] == 0) return refuse("该位置无可查看将领");
  play(sound::kClick);
  state::choosehero = seat;
  deputy_.reset();
  askForSelected();
}

void ArmyCard::tapDeputy(int deputy) {
  // An empty `deputy_` equals no number, so from the main general any deputy gets past this line.
  if (deputy == deputy_) return;
  if (mainGeneral() == 0 || state::friendc_hero_id[deputy] == 0) return refuse("无可查看副将");
  play(sound::kClick);
  deputy_ = deputy;
  askForSelected();
}

void ArmyCard::askForSelected() {
  // In the last argument 0 stands for the main general, so deputies are counted from one: deputy 1
  // is sent as 2.
  const int place =
      request::LordArmy::placeOf(static_cast<int>(camp_), state::choosehero, deputy_ ? *deputy_ + 1 : 0);
  screen_.ask(request::LordArmy{.name = options_.name, .place = place}, state::FriendView5);
}

void ArmyCard::XIsPressed() {
  if (screen_.busy()) return;
  play(sound::kClick);
  remove();
  if (options_.closed) options_.closed();
}

}  // namespace screens::social
