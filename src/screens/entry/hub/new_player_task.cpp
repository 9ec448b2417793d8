/*
 * Shows the task at row state::main_tag of a fixed table, with its goal, hints, picture and
 * rewards. The constructor takes state::main_type other than 0 as done and picks the button's face
 * from it. The button's handler reads the same two state values again at the press, so they must
 * still describe the task on show. From them it claims the reward, goes to the task's screen or
 * closes the panel.
 */
#include "screens/entry/hub/new_player_task.h"

#include <array>

#include "core/protocol/requests/entry.h"
#include "core/rules/hub_rewards.h"
#include "core/state/entry.h"
#include "core/state/handover.h"
#include "screens/common/reward_names.h"

namespace screens::entry {
namespace {

struct Assignment {
  std::string_view goal;
  std::array<std::string_view, 2> hint;
  std::string_view picture;
  std::optional<Route> route;  // none for what is done on the hub
};

// The city level tasks differ in their goal alone, so they share one hint, picture and route.
constexpr Assignment levelTask(std::string_view goal) {
  return {goal, {"通过任务与征伐可快", "速提高城池等级。"}, "Background/newp1.png", Route::Tasks};
}

// The row's index is the task number that state::main_tag holds and that the claim sends, so a row
// put in the middle renumbers those after it. More rows than core::kNewPlayerTasks do not compile,
// but fewer leave blank tasks at the end.
constexpr std::array<Assignment, core::kNewPlayerTasks> kAssignments{{
    levelTask("城池等级提升至4级"),
    {"进行1次竞技", {"在主城页面向左滑动屏幕,点击", "处于第二页的竞技完成任务。"}, "Background/newp9.png"},
    {"开启一次宝箱", {"通过商城-开宝-开", "启宝箱完成任务。"}, "Background/newp2.png", Route::Shop},
    {"使用1次大祈祷石",
     {"通过商城-开宝-开启宝", "箱-选择祈祷完成任务。"},
     "Background/newp3.png",
     Route::Shop},
    levelTask("城池等级提升至5级"),
    {"成功抢夺1名俘虏",
     {"征伐获胜后点击俘虏按钮", "成功抢夺1名俘虏。"},
     "Background/newp4.png",
     Route::Conquest},
    {"成功查看俘虏军队",
     {"通过社交-俘虏-点击俘虏", "-查看军队完成任务。"},
     "Background/newp5.png",
     Route::Friends},
    levelTask("城池等级提升至8级"),
    {"成功领取1次登录礼", {"通过活动-登录礼", "-领取完成任务。"}, "Background/newp6.png", Route::Holiday},
    {"成功提升1名将领至50级",
     {"点击军队-将领大头像-提升-升级-选择", "消耗物品-添加历练魄-确定。"},
     "Background/newp15.png",
     Route::Army},
    {"成功上阵1名副将",
     {"点击军队-主将下方空按钮-上阵将领", "-选择将领-上阵。"},
     "Background/newp16.png",
     Route::Army},
    levelTask("城池等级提升至10级"),
    {"进行1次剿逆", {"进入剿逆-黑石坡", "完成任务。"}, "Background/newp7.png", Route::Bandits},
    levelTask("城池等级提升至12级"),
    {"查看1次排行榜", {"在主城页面向左滑动屏幕,点击", "处于第二页的排行完成任务。"}, "Background/newp8.png"},
    levelTask("城池等级提升至16级"),
    {"进入黑市查看", {"在主城页面向左滑动屏幕,点击", "处于第二页的黑市完成任务。"}, "Background/newp10.png"},
    levelTask("城池等级提升至20级"),
    {"成功合成1枚内政令",
     {"在主城页面向左滑动屏幕,点击", "处于第二页的合成完成任务。"},
     "Background/newp11.png"},
    {"成功上阵1名防将",
     {"点击军队-防守阵营-主将位空按钮", "-上阵将领-选择将领-上阵。"},
     "Background/newp17.png",
     Route::Army},
    levelTask("城池等级提升至25级"),
    {"成功升级1次美人计", {"通过技能-美人计", "-提升完成任务。"}, "Background/newp13.png", Route::Skills},
    {"成功收取1次俘虏产出", {"通过社交-俘虏", "-收获完成任务。"}, "Background/newp12.png", Route::Friends},
    {"完成所有新手任务", {"已完成全部新手任务,请主公", "去军队页面提升军队实力吧!"}, "Background/newp14.png"},
}};

constexpr int kClaimable = 1;
// It asks for nothing but to be claimed.
constexpr int kLastTask = core::kNewPlayerTasks - 1;

// Here a skill's book goes by the name of the skill.
std::string nameOf(int32_t reward) {
  std::string name = rewardName(reward);
  // Both sizes count bytes, so the cut takes the whole multi-byte character and leaves valid text.
  if (constexpr std::string_view kBook = "书"; name.ends_with(kBook)) name.resize(name.size() - kBook.size());
  return name;
}

}  // namespace

// To be asked before the panel is opened: the constructor looks up its row without such a test.
bool NewPlayerTask::exists(int task) { return core::inRange(kAssignments, task); }

NewPlayerTask::NewPlayerTask(Screen& screen) : HubPanel(screen) {
  const Assignment task = core::at(kAssignments, state::main_tag);
  const bool done = state::main_type != 0;
  addSprites({{"Background/help.png", {0, 41}}, {task.picture, {-4, 105}}});
  addLabel(task.goal, {.size = 17}, {0, 227, 0, anchor::kBottom});
  addLabel(task.hint[0], {.size = 15, .color = kBlack}, {-4, 10, 0, anchor::kBottom});
  addLabel(task.hint[1], {.size = 15, .color = kBlack}, {-4, -20, 0, anchor::kBottom});
  addRewards();
  add<CaptionedButton>(
      {160, -170}, face::kRow, done ? "Button/lingqu.png" : "Button/qianwang.png",
      [this] { NewPlayerIsPressed(); }, CaptionedButton::kWellRaised);
  if (done) addSprite("Thing/complete.png", {0, 180});
}

void NewPlayerTask::addRewards() {
  int x = -170;
  // The columns stand 110 apart from x = -170, so three rewards come at -170, -60 and 50. A fourth
  // would land at 160, where the button is.
  for (const core::Reward& reward : core::newPlayerRewards(state::main_tag, core::_TERRACE())) {
    addSprite(rewardPicture(reward.id), {x, -145});
    // Up to 999 fits the plain plate; from 1000 on it is stretched to one and a half times its
    // width.
    addSprite("Thing/num_b.png", {x + 23, -178}).setScale({reward.count < 1000 ? 1 : 1.5, 1});
    addAtlas(reward.count, font::kCounter, {x + 23, -178, 0, anchor::kCentre});
    addLabel(nameOf(reward.id), {.size = 17, .color = kBlack, .fit = 104}, {x, -206});
    x += 110;
  }
}

void NewPlayerTask::NewPlayerIsPressed() {
  // Comes before the busy test, so even a press that is then ignored ends the teaching.
  if (state::isteach) {
    state::isteach = false;
    state::newplayer_teach_step = 0;
  }
  if (hub.busy()) return;
  play(sound::kClick);
  if (state::main_type == kClaimable) {
    hub.ask(request::NewPlayerTask{.task = state::main_tag}, state::MainView6);
    showtip("领取成功!");
    play(sound::kUseItem);
  } else if (const std::optional<Route> route = core::at(kAssignments, state::main_tag).route) {
    go(*route);
  } else if (state::main_tag != kLastTask) {
    remove();
  }
}

}  // namespace screens::entry
