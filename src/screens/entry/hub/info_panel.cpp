/*
 * Shows the lord's figures as a scrolling table. rows() turns the current state into a list of
 * rows, and buildRow() draws one of them into a table cell. Nothing is kept between draws, so
 * refresh() is enough to show new numbers; the hub calls it once a second while the panel is open,
 * which makes the timers run. The city behind is hidden for that time.
 */
#include "screens/entry/hub/info_panel.h"

#include <vector>

#include "core/rules/lord.h"
#include "core/state/entry.h"
#include "core/state/lord.h"
#include "screens/common/shadowed_label.h"

namespace screens::entry {
namespace {

struct Row {
  std::string_view ground;
  Picture picture;
  std::string text;
  // Drawn larger and with a shadow by buildRow(), unlike the plain text of the other rows.
  bool is_name = false;
};

constexpr Place kCorner{0, 0, 0, anchor::kBottomLeft};
constexpr Place kIconPlace{48, 20};

Row fact(std::string_view icon, std::string text) {
  return {"Thing/single.png", {icon, kIconPlace}, std::move(text)};
}
Row counter(std::string_view icon, std::string text) {
  return {"Thing/3a.png", {icon, kIconPlace}, std::move(text)};
}

// Zero seconds means that nothing is left to refill, so the caption gives way to a notice that the
// points are full.
std::string timer(std::string_view caption, int seconds) {
  return seconds == 0 ? "已回复至满值!" : std::string(caption) + core::timetext(seconds);
}
Row nextPoint(int seconds) { return {"Thing/3b.png", {}, timer("下一点恢复: ", seconds)}; }
Row allPoints(int seconds) { return {"Thing/3c.png", {}, timer("所有点恢复: ", seconds)}; }

// bonus(30) gives "( + 30 ％)"; exactly 100 is marked as the maximum instead.
std::string bonus(int percent) {
  return fmt::format("( + {}{})", percent, percent == 100 ? " ％最大值!" : " ％");
}
// No fights count as 0 percent, which avoids a division by zero. The product is taken in 64 bits,
// as wins * 100 would overflow an int from about 21.5 million wins. The result is cut, not
// rounded: 2 of 3 gives 66.
int64_t winRate(int wins, int fights) { return fights == 0 ? 0 : int64_t{wins} * 100 / fights; }

std::vector<Row> rows() {
  using namespace state;
  using fmt::format;
  // The order here is the order on the screen. A counter is followed by its two timer rows, and
  // the three grounds 3a, 3b and 3c belong together, so keep such a group whole. The base values
  // grow by 20 a level: level 10 has attack 265 and defence 250.
  return {
      {"Thing/empty2.png"},
      {"Thing/title1.png", {"Title/jibenxinxi.png", {226, 49}}},
      {"Thing/single.png", {"Thing/thing_name.png", kIconPlace}, ": " + a2u(name), true},
      fact("Thing/thing_lv.png", format("等级: {}", level)),
      fact("Thing/thing_exp.png",
           format("经验: {} / {} {}", _exp, core::experienceNeeded(level), bonus(exp_add))),
      fact("Thing/thing_power.png", format("战力: {}", power)),
      fact("Thing/thing_money.png", format("元宝: {}", money)),
      fact("Thing/thing_food.png", format("军粮: {} {}", food, bonus(food_add))),
      fact("Thing/thing_exploit.png", format("功勋: {}", exploit)),
      counter("Thing/thing_token.png",
              format("令牌: {} / {} {}", token, core::kMostTokens, bonus(token_add))),
      nextPoint(token_time_n),
      allPoints(token_time_t),
      counter("Thing/thing_task.png",
              format("精力: {} / {} {}", task, core::mostEnergy(level), bonus(task_add))),
      nextPoint(task_t_n),
      allPoints(task_t_t),
      counter("Thing/thing_fight.png",
              format("体力: {} / {} {}", battle, core::kMostStamina, bonus(battle_add))),
      nextPoint(battle_t_n),
      allPoints(battle_t_t),
      {"Thing/empty.png"},
      {"Thing/title.png", {"Title/junduixinxi.png", {226, 27}}},
      fact("Thing/thing_soldiers.png", format("上阵将领: {} / {}", hero_num, hero_t)),
      fact("Thing/thing_tolpower.png", format("总兵力: {}", troops)),
      fact("Thing/thing_att.png", format("攻击力: {} - {}", att_min, att_max)),
      fact("Thing/thing_def.png", format("防御力: {} - {}", def_min, def_max)),
      fact("Thing/thing_baseatt.png", format("基础攻击: {}", int64_t{level} * 20 + 65)),
      fact("Thing/thing_basedef.png", format("基础防御: {}", int64_t{level} * 20 + 50)),
      {"Thing/empty.png"},
      {"Thing/title.png", {"Title/zhandouxinxi2.png", {226, 27}}},
      fact("Thing/thing_winnum.png", format("进攻胜利次数: {} / {}", att_win_num, att_num)),
      fact("Thing/thing_winodds.png", format("进攻胜率: {} ％", winRate(att_win_num, att_num))),
      fact("Thing/thing_winfoods.png", format("进攻获得军粮: {}", att_food)),
      fact("Thing/thing_winexploit.png", format("进攻获得功勋: {}", att_exploit)),
      fact("Thing/thing_windef.png", format("防守胜利次数: {} / {}", def_win_num, def_num)),
      fact("Thing/thing_windefodds.png", format("防守胜率: {} ％ ", winRate(def_win_num, def_num))),
      fact("Thing/thing_windeffoods.png", format("防守获得军粮: {}", def_food)),
      {"Thing/empty.png"},
  };
}

void buildRow(Node& cell, const Row& row) {
  cell.addSprite(row.ground, kCorner);
  cell.addSprite(row.picture.name, row.picture.place);
  if (row.is_name) {
    cell.add<ShadowedLabel>({70, 6, 0, anchor::kBottomLeft}, row.text, TextStyle{.size = 22, .color = kBlack},
                            Shadow{kWhite});
  } else {
    cell.addLabel(row.text, {.color = kBlack, .fit = 352}, {70, 7, 0, anchor::kBottomLeft});
  }
}

}  // namespace

// The city comes back through onClose() when the player closes the panel. When the hub replaces
// the panel, onClose() is not called and MainView::closePanel() shows the city itself.
InfoPanel::InfoPanel(Screen& screen, Node& covered) : HubPanel(screen), covered_(covered) {
  covered_.hide();
  play(sound::kPage);
  addSprites({{"Background/bg_big474678.png", {0, 21}}, {"Title/xinxitongji.png", {0, 328}}});
  addCloseButton(*this, {211, 334}, [this] { CancelIsPressed(sound::kPage); });
  // Both callbacks build the whole list anew, so they read the state of the moment. The number of
  // rows does not depend on the state, so an index from the count stays valid for the build.
  infotable = addTable(*this, onScreen(14, 104),
                       {.view = {452, 592},
                        .cell = {452, 40},
                        .count = [] { return static_cast<int>(rows().size()); },
                        .build = [](Node& cell, int index) { buildRow(cell, rows()[index]); }});
}

}  // namespace screens::entry
