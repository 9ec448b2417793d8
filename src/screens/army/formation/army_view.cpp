/*
 * Turns taps on the army screen into requests, and their answers into a redrawn board. A tap
 * changes the selected seat, askForSelected asks about it, and myUpdate hands the answer to
 * takeFormation, which goes through readSeat to redraw. The board is drawn from the shared state,
 * so that has to be up to date before a redraw. Until the first answer there is no board: taps on
 * the formation are ignored and the other answers are not looked at.
 */
#include "screens/army/formation/army_view.h"

#include "core/state/shared.h"

namespace screens::army {
namespace {

using formation::Camp;

// These interleave with kPanelZ and kCardZ: board 1, marquee 18 to 20, backpack and posts 29,
// cards 40, bottom bar 50, guide 51.
constexpr int kBoardZ = 1;
constexpr int kMarqueeZ = 18;
constexpr int kBarZ = 50;

constexpr Zone kEquipmentColumn{.left = 386, .top = 384, .bottom = 711};
constexpr Zone kPortrait{.right = 277, .top = 438, .bottom = 705};

constexpr int kTeachingWeaponPower = 9;

// The limits belong to the upper slot: y 492 gives slot 0, 493 gives 1 and 601 gives 2.
int equipmentSlotAt(Point at) { return at.y < 493 ? 0 : at.y < 601 ? 1 : 2; }

}  // namespace

ArmyView::ArmyView()
    : Screen({.busy_z = kBarZ}),
      resources_(add<ResourceBar>({0, 0, kMarqueeZ + 2})),
      guide_(add<Guide>({0, 0, kBarZ + 1})) {
  addSprites({{"Background/bg_big480718.png", {240, 441}},
              {"Background/bg_guangbo.png", {240, 780, kMarqueeZ + 1}}});
  addBottomBar({.z = kBarZ, .own_tab = Route::Army});
}

void ArmyView::onShown() {
  using namespace state;
  // A flag still raised from before would be taken by myUpdate for a new answer. ArmyView1 is not
  // in the list because askForSelected asks under it next.
  lower(ArmyView2, ArmyView3, ArmyView4, ArmyView5, ArmyView6, ArmyView7, ArmyView8, ArmyView9, ArmyView10);
  askForSelected();
}

void ArmyView::onExit() {
  // The slot lives in the shared state and outlasts this screen, so it is put back to the first
  // one here.
  state::choosehero = 0;
  clearFilters();
}

void ArmyView::myUpdate() {
  // This comes first because takeFormation makes the board that the answers below work on.
  if (answered(state::ArmyView1)) takeFormation();
  if (!board_) return;
  if (answered(state::ArmyView2)) showequip();
  if (answered(state::ArmyView3)) takeUnequipping();
  if (answered(state::ArmyView4) && !pack_ && !selection_.empty()) showjob();
  if (answered(state::ArmyView5)) takeConferring();
  // If the backpack was closed while its list was on the way, pack_ is empty and the list opens as
  // the one for the current equipment slot.
  if (answered(state::ArmyView6)) showdrag(pack_.value_or(equipmentPack()));
  if (answered(state::ArmyView8)) showdrag(pack_.value_or(kFirstGenerals));
  if (answered(state::ArmyView7)) takeEquipping();
  // A picked row implies an open backpack, since closeBackpack drops the row before pack_, so
  // pack_ can be read here.
  if (answered(state::ArmyView9) && picked_ && pack_->kind == core::Kind::General) showhero();
  if (answered(state::ArmyView10)) takePlacement();
  // Last, because the steps above may have opened a panel or replaced the board.
  guardBoard();
}

void ArmyView::takeFormation() {
  if (board_) {
    play(sound::kPage);
    readSeat();
    return redraw();
  }
  initmarquee(kMarqueeZ);
  if (state::isteach) beginLesson();
  readSeat();
  // Set before the redraw, because the first build can show a placeholder general on an empty
  // seat.
  if (selection_.empty()) state::s_he_pos_id = Board::kPlaceholderPost;
  redraw(Board::Build::First);
}

void ArmyView::takePlacement() {
  play(sound::kGotGeneral);
  closeBackpack();
  // Has to run before the loop below, which reads the seatopen that this works out from the new
  // main general.
  readSeat();
  // This reply tells only the stars of the one who was placed.
  if (selection_.deputy) {
    state::army_slv[*selection_.deputy] = state::s_slv;
  } else {
    state::hero_slv[selection_.slot()] = state::s_slv;
    // A new main general may open fewer deputy seats than the last one; the closed ones show no
    // stars.
    for (int k = 0; k < formation::kDeputies; ++k) {
      if (!selection_.seatopen[k]) state::army_slv[k] = 0;
    }
  }
  redraw();
  if (state::isteach) endLesson();
}

// These three answers redraw only what they are about: the rest of the board, an empty place's notice among
// it, stands as it was.
void ArmyView::takeUnequipping() {
  resources_.refreshPower();
  board_->redrawEquipment(equipslot_);
  board_->redrawFigures();
}

void ArmyView::takeEquipping() {
  play(sound::kCheck);
  // The lesson adds the weapon's power here, ahead of refreshPower, so that the bar shows the new
  // sum.
  if (state::isteach) state::power = core::saturatingAdd(state::power, kTeachingWeaponPower);
  resources_.refreshPower();
  board_->redrawEquipment(equipslot_);
  board_->redrawFigures();
  if (state::isteach) endLesson();
}

void ArmyView::takeConferring() {
  resources_.refreshPower();
  board_->redrawPost();
  if (state::isteach) endLesson();
}

void ArmyView::readSeat() {
  if (state::isteach) state::money = 0;
  // While a deputy is selected the s_ fields describe him, and working out the seats from them
  // would give his and not the main general's.
  if (!selection_.deputy)
    selection_.seatopen = core::openDeputySeats(state::s_lv, state::s_sharp, state::s_slv);
}

void ArmyView::redraw(Board::Build build) {
  resources_.refresh();
  board_.remove();
  board_ = add<Board>({0, 0, kBoardZ}, selection_, build, [this](Remedy remedy) { remedyPressed(remedy); });
}

// The board's button would otherwise take touches through a panel.
void ArmyView::guardBoard() { board_->setTouchable(!panelOpen() && !state::isteach); }

void ArmyView::onRelease(const Touch& touch) {
  if (state::isteach) return tapLesson(touch.at);
  Screen::onRelease(touch);
}

void ArmyView::onTap(Point at) {
  if (tabAt(at) == Route::Army) stopEffects();
  // The bottom bar is tried first, so it still gets taps while a request is under way or before
  // there is a board.
  if (tapBottomBar(at) || busy() || !board_) return;
  if (heromenu_) return tapSkillTab(at);
  if (postmenu_) return postmenu_->onScreenTap(at);
  if (!panelOpen()) tapFormation(at);
}

void ArmyView::onBackKey() {
  if (!state::isteach) leaveFor(Route::Hub);
}

void ArmyView::tapFormation(Point at) {
  if (const auto camp = formation::campAt(at)) return tapCamp(*camp);
  if (const auto column = formation::seatAt(at)) return tapSlot(*column);
  if (formation::kDeputyRow.contains(at)) {
    play(sound::kClick);
    if (const auto deputy = formation::deputyAt(at)) tapDeputy(*deputy);
  } else if (kEquipmentColumn.contains(at)) {
    tapEquipment(equipmentSlotAt(at));
  } else if (kPortrait.contains(at) && !selection_.empty()) {
    play(sound::kClick);
    showhero();
  }
}

void ArmyView::tapCamp(Camp camp) {
  // Tapping the camp that is already shown neither asks again nor moves the selection back to its
  // first column.
  if (camp == selection_.camp()) return;
  if (camp == Camp::Defence && state::level < core::open_def.front()) return refuse("防守阵营20级开启!");
  play(sound::kCheck);
  // Lit at once; the rows change only when the answer brings a new board.
  board_->lightCamp(camp);
  select(firstSlotOf(camp));
}

void ArmyView::tapSlot(int column) {
  play(sound::kClick);
  // With five seats to a camp, column 3 of the defence camp is slot 5 + 3 = 8. Tapping the current
  // column counts only while a deputy is shown, and then leads back to his main general.
  if (column != selection_.column() || selection_.deputy) select(firstSlotOf(selection_.camp()) + column);
}

void ArmyView::tapDeputy(int deputy) {
  if (deputy == selection_.deputy) return;
  if (selection_.mainGeneral() == 0) return showtip("无可查看副将");
  select(selection_.slot(), deputy);
}

void ArmyView::tapEquipment(int equipslot) {
  play(sound::kClick);
  // Kept for the answers: the card, the backpack and the redraws all refer to this slot later on.
  equipslot_ = equipslot;
  if (state::army_equip_id[equipslot] == 0) return showuseeq();
  ask(request::EquipmentCard{state::army_equip_id[equipslot]}, state::ArmyView2);
}

void ArmyView::select(int slot, std::optional<int> deputy) {
  state::choosehero = slot;
  selection_.deputy = deputy;
  askForSelected();
}

void ArmyView::askForSelected() {
  ask(selection_.about<request::ArmySeat>(selection_.general()), state::ArmyView1);
}

void ArmyView::remedyPressed(Remedy remedy) {
  // guardBoard acts only on the next update, so a press may still arrive just after a panel has
  // opened.
  if (panelOpen()) return;
  switch (remedy) {
    case Remedy::PlaceGeneral: return UseHeroPressed();
    case Remedy::DoTasks: return MakeTaskPressed();
    case Remedy::RaiseMainGeneral: return UpHeroPressed(selection_.mainGeneral());
  }
}

void ArmyView::MakeTaskPressed() {
  if (busy()) return;
  play(sound::kPage);
  go(Route::Tasks);
}

void ArmyView::UpHeroPressed(int32_t id) {
  if (busy()) return;
  play(sound::kPage);
  state::Streng = id;
  // Read before leaving, since onExit puts choosehero back to 0.
  state::StrengTag = selection_.slot();
  go(Route::Strengthen);
}

}  // namespace screens::army
