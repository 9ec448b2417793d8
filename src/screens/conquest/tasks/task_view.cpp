/*
 * Runs the campaign screen as a loop of requests and answers. onShown() asks for the city's tasks,
 * and myUpdate() looks at one flag per kind of answer: the first one builds the board, and later
 * ones bring a task's result, news of the pills or fresh figures for the header. A press on a task
 * is checked against the local state, sent by runTask(), and locks the lists until its result has
 * been dealt with. The references to open dialogs, with buying_ and rewarding_, decide which
 * touches count meanwhile.
 */
#include "screens/conquest/tasks/task_view.h"

#include "core/rules/campaign.h"
#include "core/state/conquest.h"
#include "core/state/handover.h"
#include "core/state/lord.h"
#include "screens/common/pill_dialog.h"

namespace screens::conquest {
namespace {

constexpr Picture kFrame[] = {
    {"Background/bg_big480718.png", {240, 441}},    {"Background/bg_guangbo.png", {240, 780, 1}},
    {"Background/bg_big474553.png", {240, 358, 1}}, {"Title/renwu.png", {240, 602, 1}},
    {"Button/thing_x.png", {451, 608, 2}},          {"Background/newst1.png", {240, 535, 1}},
};

constexpr Zone kCloseCorner{.left = 420, .top = 162, .bottom = 224};

}  // namespace

// What is shown.

TaskView::TaskView() : Screen({.touch_priority = kBeforeMenus}) {
  addSprites(kFrame);
  addBottomBar({.own_tab = Route::Tasks, .edge = 712});
}

void TaskView::build() {
  refreshHeader({});
  board_ = add<TaskBoard>({0, 0, 2}, *this, [this](int task) { GoIsPressed(task); });
  initmarquee();
  if (state::isteach) showLesson();
}

void TaskView::refreshHeader(GaugeStarts starts) {
  // During the teaching the player is shown no ingots, so the sum is cleared before the bar reads
  // it.
  if (state::isteach) state::money = 0;
  resources_.refresh();
  header_.refresh(starts);
}

void TaskView::showd2() {
  if (state::isteach) state::money = 0;
  resources_.refresh();
  pills_ = open<PillDialog>(kDialogZ, *this,
                            PillOptions{.close =
                                            [this] {
                                              play(sound::kClick);
                                              closePills();
                                            },
                                        .on_use = [this] { closePills(); },
                                        .on_buy =
                                            [this] {
                                              // Must come before closePills(), which passes
                                              // buying_ on to the board: the lists scroll again,
                                              // but the buttons stay dim until the purchase is
                                              // answered.
                                              buying_ = true;
                                              closePills();
                                            }});
  board_->setListsTouchable(false);
  board_->setCovered(true);
}

void TaskView::closePills() {
  pills_.remove();
  board_->setListsTouchable(true);
  board_->setCovered(buying_);
}

// What each reply does.

void TaskView::onShown() {
  // Clears the other three flags first, so that an answer left from before is not taken for a new
  // one.
  lower(state::TaskView2, state::TaskView3, state::TaskView4);
  ask(request::CityTasks{}, state::TaskView1);
}

void TaskView::myUpdate() {
  // A later answer moves the board's city but redraws nothing by itself.
  if (answered(state::TaskView1)) board_ ? board_->selectCurrentCity() : build();
  // Without a board the other flags are left unread, since their handlers use it.
  if (!board_) return;
  if (answered(state::TaskView2)) onResult();
  if (answered(state::TaskView3)) onPills();
  if (answered(state::TaskView4)) refreshHeader();
}

// One flag serves two cases. With no purchase awaited and no dialog open, the answer opens the
// dialog; otherwise it settles a purchase or a use.
void TaskView::onPills() {
  if (!buying_ && !pills_) return showd2();
  // Cleared before closePills(), so that the buttons light up again.
  buying_ = false;
  closePills();
  resources_.refresh();
  announcePillBought();
}

// What each touch does.

void TaskView::GoIsPressed(int task) {
  if (busy() || !idle() || rewarding_ || state::isteach) return;
  if (board_->finished(task)) return refuse("此任务已完成");
  const bool final = task == core::kFinalStage;
  if (final && !core::finalTaskOpen(state::task_num)) return refuse("请先完成以上任务");

  // An earlier city's tasks were refused above as finished, so the task belongs to the current
  // city and its cost applies.
  const int cost = core::taskEnergy(state::difficulty, currentCity(), task);
  if (state::task < cost) {
    play(sound::kError);
    return askForPills(*this, PillKind::Energy);
  }
  // The final task needs the energy too, but it is not deducted here. For any other task, 20
  // energy and a cost of 6 leave 14.
  if (!final) state::task = core::saturatingSub(state::task, cost);
  runTask(task);
}

void TaskView::runTask(int task) {
  play(sound::kClick);
  ask(request::RunCityTask{task}, state::TaskView2);
  board_->setListsTouchable(false);
}

void TaskView::onRelease(const Touch& touch) {
  // The lesson takes over every release, so neither the close corner nor the bottom bar reacts
  // during the teaching.
  if (state::isteach) return tapLesson(touch.at);
  Screen::onRelease(touch);
}

void TaskView::onTap(Point at) {
  // The corner needs every dialog closed, while the bottom bar works with a card or the pills open
  // and is barred just by a fight or the new level.
  if (idle() && tapReturn(at, kCloseCorner)) return;
  if (mayLeave() && tapBottomBar(at)) {
    // The screen's own tab leads nowhere, so the screen must not be marked busy.
    if (tabAt(at) == Route::Tasks) return stopEffects();
    setBusy(true);
  }
}

void TaskView::onBackKey() {
  if (state::isteach) return;
  stopEffects();
  if (mayLeave()) leaveFor(Route::Hub);
}

}  // namespace screens::conquest
