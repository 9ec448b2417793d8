/*
 * Lists the daily tasks with their progress and lets the lord claim the rewards. `onShown` asks
 * for the tasks, and the first answer builds the table. A claim goes out from `GoIsPressed`, and
 * its answer, on a second flag, refreshes the rows from the state. The row number ties everything
 * together: it indexes the texts, the progress and the claim numbers, and is what the claim
 * request carries.
 */
#include "screens/shop/daily/every_day_view.h"

#include "core/protocol/requests/shop.h"
#include "core/state/entry.h"
#include "core/state/handover.h"
#include "core/state/shop.h"
#include "screens/shop/claim_row.h"

namespace screens::shop {
namespace {

struct Task {
  std::string_view deed;
  std::string_view reward;
};

// The order is part of the protocol, since the index is sent as the task's number. A task put in
// the middle would shift the texts against the server's numbers, and the two that `listedTasks`
// can hide must stay at the end.
constexpr std::array<Task, state::everyday_wanc.size()> kTasks{{
    {"[内政]做1次内政", "奖励:内政令碎片*2"},
    {"[主页]捡取1次神秘宝箱", "奖励:大活体丸*1"},
    {"[活动]完成3次每日任务", "奖励:小活体丸*2"},
    {"[背包]领取1次收集度奖励", "奖励:小养精丸*2"},
    {"[商城]开1次宝箱", "奖励:小祈祷碎片*3"},
    {"[社交]收获2次俘虏产出军粮", "奖励:小活体丸*1"},
    {"[征伐]偷调20次军粮", "奖励:大养精丸*1"},
    {"[活动]探宝1次", "奖励:魔灵碎片*8"},
    {"[活动]许愿1次", "奖励:星魂碎片*8"},
    {"[征伐]征伐30次", "奖励:功勋*100"},
    {"[竞技]竞技5次", "奖励:绸缎*1"},
    {"[剿逆]剿逆5次", "奖励:风灵石*1"},
    {"[黑市]黑市刷新1次", "奖励:元宝*15"},
    {"[兵临城下]参加1次兵临城下", "奖励:功勋*100"},
    {"[定军山]在定军山掷骰子30次", "奖励:雨灵石*1"},
    {"[领地]报名1次领地战", "奖励:军粮*5000"},
    {"[领地]补给1次领地战", "奖励:军粮*5000"},
}};

// The last two are of the territory war, which opens with the main city.
int listedTasks() { return std::ssize(kTasks) - (state::main_count_down > 0 ? 2 : 0); }

// Depths from 19 up lie above the list, which stands at 4, so rows scrolled past its edge stay
// beneath these pictures.
constexpr Picture kBackground[] = {
    {"Background/bg_big480718.png", {240, 441}}, {"Background/bg_big474678.png", {240, 420, 1}},
    {"Title/richang.png", {240, 728, 1}},        {"Background/bg_guangbo.png", {240, 780, 19}},
    {"Button/thing_x.png", {451, 733, 21}},
};

}  // namespace

EveryDayView::EveryDayView() : Screen({.touch_priority = kBeforeMenus}) {
  addSprites(kBackground);
  addBottomBar({.z = 20, .edge = 712});
}

void EveryDayView::onShown() {
  // A claim flag left raised would be read as the answer to a claim that this visit has not made.
  lower(state::EveryDayView2);
  ask(request::DailyTasks{}, state::EveryDayView1);
}

void EveryDayView::myUpdate() {
  if (answered(state::EveryDayView1)) {
    // A repeated answer must not add a second table over the first.
    if (!list_) initdrag();
  } else if (list_ && answered(state::EveryDayView2)) {
    list_->refresh();
  }
}

void EveryDayView::initdrag() {
  initmarquee();
  // The count is given as a function and not as a number, so it follows `main_count_down` whenever
  // the table asks for it.
  list_ = addTable(
      *this, {31, 90, 4},
      {.view = {416, 595}, .cell = {416, 112}, .count = listedTasks, .build = [this](Node& cell, int task) {
         buildRow(cell, task);
       }});
}

void EveryDayView::buildRow(Node& cell, int task) {
  const ClaimState claim = claimStateOf(state::everyday_wanc[task]);
  cell.addSprite(claim == ClaimState::Claimable ? "Background/task_l.png" : "Background/task_b.png",
                 {0, 0, 1, anchor::kBottomLeft});
  cell.add<ClaimButton>({340, 50, 1}, claim, [this, task] { GoIsPressed(task); });
  cell.addSprite("Thing/task_tou.png", {140, 87, 2});

  const auto addLine = [&](std::string_view text, int y) {
    cell.addLabel(text, {.size = 16}, {23, y, 3, anchor::kLeft});
  };
  addLine(kTasks[task].deed, 87);
  addLine(kTasks[task].reward, 57);
  addLine(fmt::format("已完成{}次", state::everyday_plan[task]), 27);

  // Tests the raw number, so the stamp marks a task that is done, whether its reward is still to
  // be claimed or already taken.
  if (state::everyday_wanc[task] == 0) return;
  Sprite& stamp = cell.addSprite("Thing/complete.png", {210, 5, 2, anchor::kBottomLeft});
  stamp.setScale(0.6F);
  stamp.setRotation(-45);
}

void EveryDayView::GoIsPressed(int task) {
  // While a claim awaits its answer the state still says claimable, so a second press would send
  // the claim again.
  if (busy()) return;
  switch (ClaimState{state::everyday_wanc[task]}) {
    case ClaimState::NotMet: return refuse("主公,未达成领取条件!");
    case ClaimState::Claimed: return refuse("主公,已经领取过奖励!");
    case ClaimState::Claimable:
      state::everyday_tag = task;
      play(sound::kUseItem);
      ask(request::ClaimDailyTask{task}, state::EveryDayView2);
      showtip("领取成功!");
  }
}

void EveryDayView::onTap(Point at) {
  // Once the bottom bar has taken the tap the screen is marked busy, which makes `GoIsPressed`
  // ignore presses while it is being left.
  if (!tapReturn(at) && tapBottomBar(at)) setBusy(true);
}

}  // namespace screens::shop
