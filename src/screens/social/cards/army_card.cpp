#include "screens/social/cards/army_card.h"

#include "core/protocol/requests/social.h"
#include "core/state/handover.h"
#include "core/state/shared.h"
#include "core/state/social.h"
#include "screens/common/facts.h"

namespace screens::social {
namespace {

constexpr Picture kBackdrop[] = {
    {"Background/bg_big480718.png", {240, 400}}, {"Background/bg_chakanzhanli.png", {240, 740}},
    {"Background/bg_bingli.png", {240, 689}},    {"Background/bg_480101.png", {240, 607}},
    {"Background/bg_480101.png", {240, 474}},    {"Background/armybg.png", {240, 541}},
};
constexpr Picture kCampTabs[] = {{"Button/zhenying1.png", {79, 690}}, {"Button/zhenying2.png", {240, 690}}};

constexpr int kSeats = 5;
constexpr int kDeputies = 3;
constexpr float kSeatY = 608;
constexpr float kDeputyY = 474;
constexpr float kColumnWidth = 92;

constexpr Zone kAttackTab{.right = 150, .top = 84, .bottom = 136};
constexpr Zone kDefenceTab{.left = 170, .right = 310, .top = 84, .bottom = 136};
constexpr Zone kSeatRow{.top = 145, .bottom = 240};
constexpr Zone kDeputyRow{.right = 285, .top = 280, .bottom = 370};

Point slotAt(int column, float y) { return {55 + kColumnWidth * static_cast<float>(column), y}; }
int columnAt(Point at) { return std::clamp(core::toInt((at.x - 9) / kColumnWidth), 0, kSeats - 1); }

std::string slotPicture(int32_t id, bool open) {
  const core::Good general(id);
  if (general.isGeneral()) return general.smallPicture();
  return open ? "Handbook/empty.png" : "Handbook/lock.png";
}

int32_t mainGeneral() { return core::at(state::friendc_hero_idm, state::choosehero); }

}  // namespace

ArmyCard::ArmyCard(Screen& screen, ArmyCardOptions options)
    : Panel({.dims = false}), screen_(screen), options_(std::move(options)), page_(add(onScreen(0, 0))) {
  hide();
  state::choosehero = 0;
  askForSelected();
}

bool ArmyCard::takeReply() {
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

  page_.removeChildren();
  page_.addSprites(kBackdrop);
  addSummary();
  addSeats();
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
  const Picture& tab = kCampTabs[static_cast<int>(camp_)];
  camp_tab_ = page_.addSprite(tab.name, tab.place);
}

void ArmyCard::addSeats() {
  for (int i = 0; i < kSeats; ++i) {
    const Point at = slotAt(i, kSeatY);
    page_.addSprite(slotPicture(state::friendc_hero_idm[i], state::friendc_lv >= core::open_def[i]), at);
    addHalo(at, state::friendc_hero_slvm[i], "1");
  }
  for (int i = 0; i < kDeputies; ++i) {
    const Point at = slotAt(i, kDeputyY);
    page_.addSprite(slotPicture(state::friendc_hero_id[i], open_deputies_[i]), at);
    addHalo(at, state::friendc_hero_slv[i], "1");
  }
  page_.addArmature("xuanzequan", "1",
                    {deputy_ ? slotAt(*deputy_, kDeputyY) : slotAt(state::choosehero, kSeatY), 2});

  page_.addLabel(core::Good(mainGeneral()).name(), {.size = 17, .color = kBlack, .fit = 76}, {45, 541});
  addStars(page_, {222, 542}, state::friendc_army_slv);
  page_.addAtlas(fmt::format("{}:", state::friendc_army_add), font::kCounter, {380, 540, 0, anchor::kCentre});
}

void ArmyCard::addGeneral() {
  const GeneralFacts general{.id = deputy_ ? state::friendc_hero_id[*deputy_] : mainGeneral(),
                             .level = state::friendc_lv,
                             .experience = state::friendc_exp,
                             .stars = state::friendc_slv,
                             .loyalty = state::friendc_faith,
                             .post = state::friendc_po_id,
                             .troops = state::friendc_troops,
                             .role = deputy_ ? core::Role::Deputy : core::Role::Main};
  auto& sheet = page_.add<UnitSheet>({141, 227}, general);
  sheet.setCombatValue(state::friendc_power);
  sheet.setSkillCount(
      {.in_force = state::friendc_skillnum,
       .total = core::countSkills(core::Good(general.id), general.role, {}, general.stars).total});

  addEquipment(374, state::friendc_equip_id, state::friendc_equip_slv, "Handbook/wf.png");
  addEquipment(266, state::friendc_horse_id, state::friendc_horse_slv, "Handbook/zq.png");
  addEquipment(158, state::friendc_jewel_id, state::friendc_jewel_slv, "Handbook/sp.png");
}

void ArmyCard::addEquipment(float y, int32_t id, int stars, std::string_view placeholder) {
  const core::Good piece(id);
  const bool worn = piece.isEquipment();
  page_.addSprite("Thing/n10230.png", {428, y - 53});
  page_.addSprite(worn ? piece.smallPicture() : placeholder, {428, y}).setScale(0.915F);
  addNameLabel(page_, worn ? piece.name() : "未装备", {428, y - 53});
  addHalo({428, y}, stars, "2");
}

void ArmyCard::addHalo(Point at, int stars, std::string_view movement) {
  if (stars == core::kTopStars) page_.addArmature("guangquan", movement, {at, 1});
}

void ArmyCard::onScreenTap(Point at) {
  if (!visible() || screen_.busy()) return;
  if (kAttackTab.contains(at)) return tapCamp(Camp::Attack);
  if (kDefenceTab.contains(at)) return tapCamp(Camp::Defence);
  if (kSeatRow.contains(at)) return tapSeat(columnAt(at));
  if (kDeputyRow.contains(at)) tapDeputy(std::min(columnAt(at), kDeputies - 1));
}

void ArmyCard::tapCamp(Camp camp) {
  if (camp == camp_) return;
  if (camp == Camp::Defence && !options_.has_defence_camp) return refuse("该页无可查看将领");
  play(sound::kCheck);
  const Picture& tab = kCampTabs[static_cast<int>(camp)];
  camp_tab_->setPicture(tab.name);
  camp_tab_->setPosition(tab.place.position);
  camp_ = camp;
  state::choosehero = 0;
  deputy_.reset();
  askForSelected();
}

void ArmyCard::tapSeat(int seat) {
  if (seat == state::choosehero && !deputy_) return;
  if (state::friendc_hero_idm[seat] == 0) return refuse("该位置无可查看将领");
  play(sound::kClick);
  state::choosehero = seat;
  deputy_.reset();
  askForSelected();
}

void ArmyCard::tapDeputy(int deputy) {
  if (deputy == deputy_) return;
  if (mainGeneral() == 0 || state::friendc_hero_id[deputy] == 0) return refuse("无可查看副将");
  play(sound::kClick);
  deputy_ = deputy;
  askForSelected();
}

void ArmyCard::askForSelected() {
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
