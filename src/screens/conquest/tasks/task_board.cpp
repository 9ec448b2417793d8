/*
 * Draws two linked tables, a strip of cities and the tasks of the chosen city, from the campaign's
 * progress in the shared state. showcity_ joins them: a tap on the strip changes it, and the task
 * cells are built for it. The board changes no progress itself. A lit button hands its task number
 * to on_go_, and once the state has changed the owner calls followCampaign() to bring the tables
 * up to date.
 */
#include "screens/conquest/tasks/task_board.h"

#include "core/rules/campaign.h"
#include "core/state/conquest.h"
#include "core/state/handover.h"
#include "screens/conquest/campaign/pieces.h"

namespace screens::conquest {
namespace {

struct City {
  std::string_view picture;
  std::array<std::string_view, core::kStages> task_des;
};

// The row is the city's number and the place within it the task's number, so the order must agree
// with task_id and task_num. City 1, task 0 is the first caption of the second row.
constexpr std::array<City, core::kCities> kCityTable{{
    {"huguan",
     {"拜访城中名士", "为主簿撰写檄文", "向监军请教枪法", "教训城中流匪", "结识城中有识之士",
      "抢揭讨贼皇榜"}},
    {"yecheng", {"邺西练兵", "筹备战前军粮", "修葺府邸", "追捕黄巾奸细", "截获敌军密报", "斩杀奸细头目"}},
    {"julu", {"整军待发", "打造大型粮车", "训练战马", "全军出击", "大战黄巾军", "斩杀黄巾大将"}},
    {"shengchi", {"合兵关东联军", "谋划作战方略", "绘制战时地图", "分兵新安", "出兵函谷关", "斩杀西凉将领"}},
    {"yijing",
     {"交好袁军", "收集奇珍异宝", "向冀州运送珍宝", "破坏易地壕沟", "分兵迎击黑山军", "斩杀黑山军主帅"}},
    {"guandu", {"背弃袁军", "交好曹军", "防止袁军奇袭", "守备渡口延津", "打造霹雳抛石车", "大战乌巢守将"}},
    {"liucheng", {"佯装退军", "小路进军", "偷袭乌桓", "直捣老巢柳城", "白狼山大战", "斩杀乌桓主将"}},
    {"chibi", {"驻扎新野", "退守夏口", "联盟江东军", "火烧连环船", "追击溃败逃军", "斩杀敌军主将"}},
    {"ruxu", {"分兵三路", "声东击西", "打造桐油皮筏", "兵临城下", "直扑濡须城", "斩杀敌军将领"}},
    {"hanba", {"攻取三巴", "阻挡敌军增援", "进攻阳平关", "偷袭北山", "烧毁敌军粮草", "斩杀敌军主帅"}},
    {"jingzhou",
     {"北上襄樊", "布下阵地", "发动郡县策反", "暗中策应蜀军", "抽调荆州守军", "斩杀拦截敌军将领"}},
    {"yiling", {"留守成都", "进攻巫山", "封锁江东西岸", "南渡秭归", "马鞍山据守", "斩杀偷袭敌将"}},
}};

}  // namespace

// Keeps the result a valid index into kCityTable: a task_id of kCities gives the last city, and a
// negative one gives 0.
int currentCity() { return std::clamp(state::task_id, 0, core::kCities - 1); }

// The tables are declared after showcity_ and covered_ in the class, so both have their values
// before any cell can be built. The callbacks capture `this`.
TaskBoard::TaskBoard(const Screen& screen, std::function<void(int task)> on_go)
    : screen_(screen),
      on_go_(std::move(on_go)),
      citytable_(addTable(*this, {23, 508},
                          {.view = {435, 55},
                           .cell = {100, 55},
                           .flow = Flow::Right,
                           .count = [] { return core::kCities; },
                           .build = [this](Node& cell, int city) { buildCity(cell, city); },
                           .tapped = [this](int city) { tapCity(city); }})),
      tasktable_(addTable(*this, {31, 90},
                          {.view = {416, 413},
                           .cell = {416, 118},
                           .count = [] { return core::kStages; },
                           .build = [this](Node& cell, int task) { buildTask(cell, task); }})) {
  citytable_.reload();
  citytable_.scrollToCell(showcity_);
  setListsTouchable(true);
}

bool TaskBoard::finished(int task) const {
  // task_num counts for the current city alone. An earlier city is therefore finished as a whole,
  // without a look at the counts.
  return showcity_ < currentCity() || state::task_num[task] == core::kTaskRepeats[task];
}

void TaskBoard::followCampaign() {
  // With the city unchanged a refresh of the tasks is enough. Otherwise both tables are reloaded,
  // since the strip's marks and the captions change too.
  if (showcity_ == currentCity()) return tasktable_.refresh();
  selectCurrentCity();
  citytable_.reload();
  citytable_.scrollToCell(showcity_);
  tasktable_.reload();
}

// The strip is left alone because its cells do not depend on covered_.
void TaskBoard::setCovered(bool covered) {
  covered_ = covered;
  tasktable_.refresh();
}

void TaskBoard::setListsTouchable(bool touchable) {
  // During the teaching both lists stay locked, whatever the caller asks for.
  citytable_.setTouchable(touchable && !state::isteach);
  tasktable_.setTouchable(touchable && !state::isteach);
}

void TaskBoard::buildCity(Node& cell, int city) const {
  using enum PlaceTab;
  // The shown city's look takes precedence over its progress. With city 3 current and city 1
  // shown, 0 and 2 are Finished, 1 is Shown, 3 is Open and 4 is Closed.
  const PlaceTab progress = city == currentCity() ? Open : city < currentCity() ? Finished : Closed;
  addPlaceTab(cell, kCityTable[city].picture, city == showcity_ ? Shown : progress);
}

void TaskBoard::buildTask(Node& cell, int task) const {
  const bool over = finished(task);
  // The final stage has a further condition, which depends on the counts of the city's tasks.
  const bool open = !over && (task != core::kFinalStage || core::finalTaskOpen(state::task_num));
  cell.addSprite(open ? "Background/task_l2.png" : "Background/task_b2.png", {0, 0, 0, anchor::kBottomLeft});
  // Covering the board dims the button but not the row's background, which goes by `open` alone.
  addGoButton(cell, open && !covered_, "Button/jinxing.png", [this, task] { on_go_(task); });
  addRowTitle(cell, kCityTable[showcity_].task_des[task], {21, 76});

  const int required = core::kTaskRepeats[task];
  // For an earlier city task_num holds another city's counts, so a finished task shows its full
  // number, such as 3/3 where three runs are required.
  const int done = over ? required : state::task_num[task];
  if (over) {
    cell.addSprite("Thing/end.png", {19, 46, 0, anchor::kBottomLeft});
  } else {
    addRowProgress(cell, done, required);
  }
  cell.addAtlas(fmt::format("{}/{}", done, required), font::kOther, {115, 50, 0, anchor::kBottom});

  const auto addTerm = [&](std::string_view icon, int x, char sign, int amount) {
    cell.addSprite(fmt::format("Thing/thing_{}{}.png", icon, over ? "2" : ""), {x - 42, 25});
    cell.addAtlas(fmt::format("{}{}", sign, amount), font::kCounter, {x, 25, 0, anchor::kCentre});
  };
  addTerm("exp", 86, '+', core::taskExperience(state::difficulty, showcity_, task));
  addTerm("food", 170, '+', core::kTaskRations);
  addTerm("task", 260, '-', core::taskEnergy(state::difficulty, showcity_, task));
}

void TaskBoard::tapCity(int city) {
  if (screen_.busy() || city == showcity_) return;
  // Cities ahead of the campaign are refused, so finished() and buildTask() need not deal with
  // them.
  if (city > currentCity()) return refuse("城池尚未开启,请先完成当前城池任务");
  play(sound::kCheck);
  showcity_ = city;
  citytable_.refresh();
  tasktable_.reload();
}

}  // namespace screens::conquest
