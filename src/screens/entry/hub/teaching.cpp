// The hub's share of the teaching: at each of its steps it points at one place, and takes touches only there.
#include "core/state/entry.h"
#include "core/state/handover.h"
#include "screens/entry/hub/main_view.h"
#include "screens/entry/hub/new_player_task.h"

namespace screens::entry {
namespace {

struct Lesson {
  int step;
  std::string_view pointer;
  Point pointer_at;
  Zone zone;
  std::optional<Route> route;
  std::string_view words;
  float lean = 0;
};

constexpr int kFirstStep = 0;
constexpr Zone kInteriorButton{.right = 105, .top = 625, .bottom = 720};

constexpr Lesson kLessons[] = {
    {kFirstStep,
     "4",
     {356, 42},
     {.left = 310, .right = 405, .top = 710},
     Route::Conquest,
     "主公,小将云平参见!有敌将领兵来犯,\n请主公速速率军出城,击退敌军!",
     /*lean=*/-50},
    {4, "1", {63, 129}, kInteriorButton, Route::Interior},
    {8, "1", {63, 129}, kInteriorButton, Route::Interior},
    {12, "1", {63, 129}, kInteriorButton, Route::Interior},
    {22, "4", {432, 567}, {.left = 380, .top = 190, .bottom = 260}, Route::Posts},
    {29, "4", {115, 284}, {.right = 160, .top = 330, .bottom = 560}, Route::Friends},
    {38,
     "1",
     {51, 586},
     {.right = 95, .top = 166, .bottom = 251},
     std::nullopt,
     "主公,完成这里的新手任务,即可领取\n丰厚的奖励!云平先行告退了。"},
};

}  // namespace

void MainView::showLesson() {
  const Lesson* lesson = currentLesson(kLessons);
  if (!lesson) return;
  guide_.point(lesson->pointer, lesson->pointer_at, lesson->lean, lesson->zone);
  if (!lesson->words.empty()) guide_.say(lesson->words);
}

void MainView::tapLesson(Point at) {
  const Lesson* lesson = currentLesson(kLessons);
  if (busy() || !lesson || !lesson->zone.contains(at)) return;
  if (lesson->route) {
    if (lesson->step == kFirstStep) ++state::newplayer_teach_step;
    play(sound::kPage);
    return go(*lesson->route);
  }

  // The last lesson hands the lord over to his first task, whose button ends the teaching.
  ++state::newplayer_teach_step;
  play(sound::kClick);
  state::main_tag = 0;
  state::main_type = 0;
  openPanel<NewPlayerTask>(5);
  guide_.hush();
  guide_.point("4", {402, 236});
}

}  // namespace screens::entry
