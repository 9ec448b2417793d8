// The campaign's share of the teaching: the first task, the gift that follows it, and the way home.
#include "core/state/handover.h"
#include "core/state/lord.h"
#include "screens/common/panel.h"
#include "screens/conquest/tasks/task_view.h"

namespace screens::conquest {
namespace {

using state::newplayer_teach_step;

// The steps run 36, 37, 38. offerGift() acts at 37 alone, and the way home opens at 38.
enum Step { kFirstTask = 36, kGift, kGoHome };

constexpr Zone kFirstTaskButton{.left = 310, .top = 307, .bottom = 403};
constexpr Zone kHubTab{.right = 93, .top = 720};
constexpr int kGiftIngots = 100;

}  // namespace

void TaskView::showLesson() {
  if (newplayer_teach_step == kFirstTask) guide_.point("4", {373, 439}, 0, kFirstTaskButton);
}

void TaskView::tapLesson(Point at) {
  if (busy()) return;
  if (newplayer_teach_step == kFirstTask && kFirstTaskButton.contains(at)) {
    // Set before the task is run, because offerGift() looks for this step when the result arrives.
    newplayer_teach_step = kGift;
    guide_.hidePointer();
    // Calls runTask() directly, since GoIsPressed() returns at once during the teaching. No energy
    // is checked or deducted on this path.
    runTask(0);
  } else if (newplayer_teach_step == kGoHome && kHubTab.contains(at)) {
    leaveFor(Route::Hub);
    play(music::kCity);
  }
}

void TaskView::offerGift() {
  // An open gift is not opened a second time.
  if (newplayer_teach_step != kGift || gift_) return;
  // Lies one layer below the guide, so the guide's words and pointer stay above it.
  gift_ = open<Panel>(Guide::kUsualPlace.z - 1, PanelOptions{.priority = kMenuPriority - 2});
  gift_->addSprite("Background/newplayerbag.png", {});
  gift_->add<CaptionedButton>(
      {0, -148}, Face{"Button/bt3_nor.png", "Button/bt3_pre.png"}, "Button/lingqu.png",
      [this] { NewPressed(); }, CaptionedButton::kWellRaised);
  guide_.say("城池等级提升!快快领取礼包奖励吧!\n记得将【的卢】、【龙慕护心镜】分\n配给将领哦!");
  guide_.point("4", {240, 262});
}

void TaskView::NewPressed() {
  play(sound::kGotGeneral);
  gift_.remove();
  showtip("领取成功!");
  // The ingots are set, not added. The bar is refreshed directly because refreshHeader() would put
  // the money back to 0 during the teaching.
  state::money = kGiftIngots;
  resources_.refresh();
  newplayer_teach_step = kGoHome;
  guide_.point("1", {54, 42}, /*lean=*/60, kHubTab);
}

}  // namespace screens::conquest
