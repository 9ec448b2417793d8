// The posts screen's share of the teaching: the lord chooses his second post, buys it and goes to confer it.
#include "core/protocol/requests/entry.h"
#include "core/state/growth.h"
#include "core/state/handover.h"
#include "core/state/lord.h"
#include "screens/growth/lesson.h"
#include "screens/growth/posts/buy_job_view.h"

namespace screens::growth {
namespace {

enum Step { kChoose = 22, kBuy, kConfirm, kGoToArmy };

constexpr Lesson kLessons[] = {
    {kChoose, "4", {399, 516}, {.left = 300, .top = 250, .bottom = 310}},
    {kBuy, "4", {370, 143}, {.left = 300, .top = 610}},
    {kConfirm, "1", {127, 330}, {.right = 210, .top = 430, .bottom = 510}},
    {kGoToArmy, "1", {278, 42}, {.left = 230, .right = 320, .top = 710}},
};

constexpr int kTaughtSlot = 1;
constexpr int kMeritLeft = 200;

}  // namespace

void BuyJobView::showLesson() {
  if (const Lesson* lesson = currentLesson(kLessons))
    guide_.point(lesson->pointer, lesson->pointer_at, lesson->lean, lesson->zone);
}

void BuyJobView::tapLesson(Point at) {
  const Lesson* lesson = currentLesson(kLessons);
  if (busy() || !lesson || !lesson->zone.contains(at)) return;
  switch (lesson->step) {
    case kChoose: tapSlot(kTaughtSlot); break;
    case kBuy:
      play(sound::kClick);
      showisendmenu();
      break;
    case kConfirm:
      // The report has no reply, so the purchase is played here.
      core::send(request::TeachingProgress{request::TeachingProgress::Stage::PostBought});
      play(sound::kClick);
      confirmmenu_.remove();
      setBusy(true);
      state::exploit = kMeritLeft;
      state::openw[kTaughtSlot] = 1;
      state::BuyJobView1 = true;
      guide_.say("恭喜主公,官职【羽林郎将】获取成\n功,请为将军授予官职吧!");
      break;
    default: return leaveFor(Route::Army);
  }
  ++state::newplayer_teach_step;
  showLesson();
}

}  // namespace screens::growth
