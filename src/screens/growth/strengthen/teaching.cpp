// The strengthening screen's share of the teaching: the lord feeds his general one large item, and goes to
// war.
#include "core/state/handover.h"
#include "core/state/lord.h"
#include "core/state/shared.h"
#include "screens/growth/lesson.h"
#include "screens/growth/strengthen/strengthen_view.h"

namespace screens::growth {
namespace {

// These values are compared with `state::newplayer_teach_step`, which `tapLesson` raises by one,
// so they must stay consecutive and in the order of play, from 15 to 20.
enum Step { kChooseType = 15, kOpenPanel, kAddItem, kAccept, kSend, kGoToWar };

constexpr Lesson kLessons[] = {
    {kChooseType, "4", {439, 591}, {.left = 390, .top = 150, .bottom = 270}},
    {kOpenPanel, "4", {240, 276}, {.right = 430, .top = 500, .bottom = 550}},
    {kAddItem, "4", {407, 450}, {.left = 370, .top = 310, .bottom = 380}},
    {kAccept, "1", {112, 230}, {.right = 185, .top = 540, .bottom = 610}},
    {kSend, "1", {112, 127}, {.right = 190, .top = 645, .bottom = 700}},
    {kGoToWar, "4", {356, 42}, {.left = 310, .right = 405, .top = 710}, /*lean=*/-50},
};

struct Recruit {
  int attack;
  int defence;
};

// By faction; the last also stands for any other.
constexpr std::array<Recruit, 4> kRecruits{{{74, 60}, {78, 16}, {70, 52}, {78, 34}}};
constexpr int kFirstPost = 1701;
// Points at the second of the general's experience items, the one counted by `dlld_num`, which
// `beginLesson` sets to 1.
constexpr size_t kLargeItemRow = 1;

}  // namespace

// Fills the shared state with a fixed recruit instead of waiting for real figures. `build` calls
// this before `showObject`, so the facts are drawn from these values.
void StrengthenView::beginLesson() {
  const Recruit recruit = core::at(kRecruits, state::newplayer_chocity, kRecruits.back());
  state::food = 20000;
  state::dlld_num = 1;
  state::s_lv = 1;
  state::s_he_pos_id = kFirstPost;
  state::s_he_troops = 250;
  state::s_he_ismain = 1;
  // Lower and upper bound are equal, so the recruit has one exact attack, such as 74 for the first
  // faction.
  state::s_he_amin = state::s_he_amax = recruit.attack;
  state::s_he_dmin = state::s_he_dmax = recruit.defence;
  showLesson();
}

void StrengthenView::showLesson() {
  if (const Lesson* lesson = currentLesson(kLessons))
    guide_.point(lesson->pointer, lesson->pointer_at, lesson->lean, lesson->zone);
}

// Accepts a tap just inside the zone of the current step, carries out that step as if the usual
// control had been pressed, then moves the guide on. Taps during a pending request are dropped, so
// the step can't run ahead of the reply.
void StrengthenView::tapLesson(Point at) {
  const Lesson* lesson = currentLesson(kLessons);
  if (busy() || !lesson || !lesson->zone.contains(at)) return;
  switch (lesson->step) {
    case kChooseType:
      play(sound::kClick);
      chooseType(Raising::Experience);
      break;
    case kOpenPanel:
      play(sound::kClick);
      uptype_ = Raising::Experience;
      openPanel();
      break;
    case kAddItem:
      play(sound::kCheck);
      if (panelmenu_) panelmenu_->choose(kLargeItemRow, 1);
      break;
    case kAccept:
      if (panelmenu_) acceptPanel();
      break;
    case kSend: sendExperience(); break;
    // Leaves before the increment below, so the step is still `kGoToWar` when the next screen
    // opens.
    default: return leaveFor(Route::Conquest);
  }
  ++state::newplayer_teach_step;
  showLesson();
}

void StrengthenView::endLesson() {
  // Sending has already raised the step to `kGoToWar` by the time the experience answer calls
  // this.
  if (state::newplayer_teach_step == kGoToWar) guide_.say("前军来报,城外敌军压境,请主公速速\n领军征伐!");
}

}  // namespace screens::growth
