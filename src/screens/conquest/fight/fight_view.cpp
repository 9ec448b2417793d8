/*
 * Runs the conquest screen as a set of modes, driven by flags in the shared state. A press sends a
 * request, its answer raises a flag, and myUpdate() finds the flag on a later tick and calls the
 * handler, which changes the mode through setMode(). chosentarget_ ties the steps together: it is
 * set when a card is chosen and dropped on the return to the list, after which late answers about
 * the target are ignored.
 */
#include "screens/conquest/fight/fight_view.h"

#include "core/state/conquest.h"
#include "core/state/lord.h"

namespace screens::conquest {
namespace {

// The cross that initbg() draws is a plain picture without a handler; onTap() compares taps with
// these zones, and the mode decides where the cross leads.
constexpr Zone kCloseCorner{.left = 420, .top = 162, .bottom = 224};
constexpr Zone kCampCorner{.left = 420, .top = 163, .bottom = 223};

}  // namespace

// The teaching's battles keep the screen busy, with the indicator out of sight.
FightView::FightView()
    : Screen({.touch_priority = kBeforeMenus,
              .exit = Exit::ToHubAndItsMusic,
              .busy_z = state::isteach ? 0 : 30}) {
  initbg();
  play(music::kBattle);
}

void FightView::initbg() {
  addBottomBar({.z = 2, .own_tab = Route::Conquest, .edge = 712});
  addSprites({{"Background/bg_big480718.png", {240, 441}},
              {"Background/bg_guangbo.png", {240, 780, 1}},
              {"Background/bg_big474553.png", {240, 358, 1}},
              {"Button/thing_x.png", {451, 608, 3}}});
}

void FightView::onShown() {
  using namespace state;
  // Flags left from an earlier visit would pass for answers, so they are lowered before the first
  // request goes out.
  lower(FightView1, FightView2, FightView2_2, FightView4, FightView5, FightView6, FightView7, FightView8,
        FightView9, FightView10, FightView11, TaskView3, TaskView4);
  TargetList::askOnEntry(*this);
}

void FightView::refreshHeader() {
  if (state::isteach) state::money = 0;
  resources_.refresh();
  header_.refresh({.energy = 294, .stamina = 294});
}

// Closes the panel of the mode before, and shows those that outlast a mode only where they belong.
void FightView::setMode(Mode mode) {
  fightmode_ = mode;
  panel_.remove();

  // Past this line a set camp_ means that the mode is one of these three, and the title and the
  // list's visibility follow from that alone.
  if (mode != Mode::Camp && mode != Mode::Steal && mode != Mode::EnergyPills) camp_.remove();
  if (camp_) {
    camp_->setScrolls(mode == Mode::Camp);
    list_->rewind();
  }
  title_.setPicture(camp_ ? "Title/toudiaojunliang.png" : "Title/zhengfa.png");
  list_->setVisible(!camp_);
  list_->setChoosing(mode == Mode::List);

  if (!result_) return;
  result_->setVisible(mode == Mode::Replay || mode == Mode::Result || mode == Mode::LevelUp);
  // The result stays visible under the replay and the level-up, but takes touches only in its own
  // mode and never in a lesson.
  result_->setTouchable(mode == Mode::Result && !state::isteach);
}

void FightView::myUpdate() {
  // Until the first targets arrive there is no list, and the other flags are left unread because
  // their handlers use it.
  if (state::FightView1 || state::FightView5) {
    onTargets();
  } else if (list_) {
    react();
  }
  countDown();
}

// One flag a tick.
void FightView::react() {
  if (take(state::FightView2)) return onAttackResult();
  if (answered(state::FightView2_2)) return finghttruce();
  if (answered(state::FightView4)) return finghtenter();
  if (answered(state::FightView6)) return finghtsteal();
  if (answered(state::FightView7)) return finghtsteale();
  if (answered(state::FightView10)) return onPills(PillKind::Stamina);
  if (answered(state::FightView11)) return onPillUsed(PillKind::Stamina);
  if (answered(state::TaskView3)) return onPills(PillKind::Energy);
  if (answered(state::TaskView4)) return onPillUsed(PillKind::Energy);
  if (answered(state::FightView8)) return captrue();
  if (answered(state::FightView9)) onCapture();
}

void FightView::onTargets() {
  if (!list_) {
    if (state::isteach) beginLesson();
    list_ = add<TargetList>({0, 0, 4}, *this, [this](int row) { choose(row); });
    initmarquee();
    lower(state::TaskView3, state::TaskView4, state::FightView10, state::FightView11);
  }
  // FightView5 tells a search from a set of proposals, so it must be read before it is lowered.
  state::FightView5 ? list_->showSearchResult() : list_->showProposals();
  lower(state::FightView1, state::FightView5);
  refreshHeader();
  setBusy(false);
}

void FightView::choose(int row) {
  play(sound::kClick);
  chosentarget_ = row;
  reopenCard();
}

// Opens no card itself: the raised flag makes react() call finghtenter() on a later tick, just as
// an answer would.
void FightView::reopenCard() {
  setMode(Mode::Card);
  state::FightView4 = true;
}

void FightView::returnToList() {
  setMode(Mode::List);
  result_.remove();
  chosentarget_ = -1;
  // A card that reopenCard() has asked for but that has not opened yet would otherwise appear over
  // the list.
  state::FightView4 = false;
  refreshHeader();
}

// The answer to an offer opens the dialog, and that to a purchase closes it.
void FightView::onPills(PillKind kind) {
  const bool stamina = kind == PillKind::Stamina;
  const Mode mode = stamina ? Mode::StaminaPills : Mode::EnergyPills;
  // If the dialog of this kind is already open, the answer belongs to a purchase; otherwise it is
  // an offer. An offer that arrives during a replay is dropped.
  if (fightmode_ == mode) {
    announcePillBought();
    closePills();
  } else if (fightmode_ != Mode::Replay) {
    openPanel<PillDialog>(mode, *this,
                          PillOptions{.kind = kind, .close = pressing(&FightView::SureIsPressed)});
  }
}

void FightView::onPillUsed(PillKind kind) {
  if (kind == PillKind::Energy) play(sound::kGotGeneral);
  showtip(kind == PillKind::Energy ? "精力恢复" : "体力恢复!");
  closePills();
}

void FightView::closePills() {
  refreshHeader();
  if (fightmode_ != Mode::StaminaPills && fightmode_ != Mode::EnergyPills) return;
  // camp_ survives the energy dialog but not the stamina one, so energy pills bought in the camp
  // lead back there. The other ways end at the card, or at the list when no target is chosen.
  if (camp_) return setMode(Mode::Camp);
  heedsTarget() ? reopenCard() : returnToList();
}

void FightView::onRelease(const Touch& touch) {
  if (state::isteach) return tapLesson(touch.at);
  if (fightmode_ != Mode::Replay) Screen::onRelease(touch);
}

void FightView::onTap(Point at) {
  if (fightmode_ == Mode::List && tapReturn(at, kCloseCorner)) return;
  if (fightmode_ == Mode::Camp && kCampCorner.contains(at)) {
    stopEffects();
    play(sound::kPage);
    return reopenCard();
  }
  if (tapBottomBar(at)) {
    // The own tab leads nowhere, so the screen stays free; another tab blocks further input while
    // the screen changes.
    if (tabAt(at) != Route::Conquest) setBusy(true);
    return;
  }
  if (idleIn(Mode::Capture) && CapturePanel::kRows.contains(at)) tapCandidate(at);
  if (list_) list_->noteRelease(at);
}

void FightView::onBackKey() {
  if (!state::isteach && fightmode_ != Mode::Replay) leaveFor(Route::Hub);
}

// The one closing handler of the panels; the mode tells it which panel is closing and what lies
// behind.
void FightView::SureIsPressed() {
  if (busy()) return;
  stopEffects();
  // Chosen before the switch, which changes the mode.
  play(fightmode_ == Mode::Report ? sound::kPage : sound::kClick);
  switch (fightmode_) {
    case Mode::Card:
    case Mode::Result: return returnToList();
    case Mode::Report:
    case Mode::Capture: return setMode(Mode::Result);
    // The mode stays Steal until the answer comes, which is how finghtsteal() knows to go back to
    // the card if the camp is now empty.
    case Mode::Steal: return askForCamp();
    case Mode::Truce: state::truce = 0; return reopenCard();
    default: return closePills();
  }
}

}  // namespace screens::conquest
