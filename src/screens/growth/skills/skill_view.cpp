/*
 * Lists the skills of one group at a time and raises the selected one with its books. The first
 * reply builds the table and details, and its Ref then serves as the mark that the screen is
 * ready. skilltab_ picks the group and skillrow_ the skill, counted across all groups; the table's
 * callbacks and updatep read both. A raise is only requested here, and the numbers are redrawn
 * from the state when its reply arrives.
 */
#include "screens/growth/skills/skill_view.h"

#include "core/protocol/requests/growth.h"
#include "core/rules/growth.h"
#include "core/state/growth.h"
#include "core/state/shared.h"
#include "screens/common/panel.h"
#include "screens/common/result_scroll.h"
#include "screens/common/shadowed_label.h"

namespace screens::growth {
namespace {

constexpr Picture kLayout[] = {
    {"Background/bg_big480718.png", {240, 441}},
    {"Background/bg_guangbo.png", {240, 780, 1}},
    {"Background/bg_big474553.png", {240, 358, 1}},
    {"Background/bg_big474326_skill.png", {240, 245.5, 1}},
    {"Title/jineng.png", {240, 602, 1}},
    {"Button/thing_x.png", {451, 608, 2}},
};

constexpr Picture kGrounds[] = {
    {"Background/newst1.png", {240, 535, 2}},   {"Thing/skill_tb.png", {240, 535, 3}},
    {"Background/bg_skill.png", {240, 439, 2}}, {"Thing/task_tou.png", {240, 360, 3}},
    {"Thing/bag_tou.png", {240, 323, 3}},
};

constexpr std::array<std::string_view, core::kSkillGroups.size()> kLitTabs{
    "Button/skill_jiang.png", "Button/skill_wu.png", "Button/skill_fang.png", "Button/skill_ju.png",
    "Button/skill_shi.png"};

constexpr Zone kCloseMark{.left = 420, .top = 162, .bottom = 224};
// The width of 435 is exactly five tabs of 87.
constexpr Zone kTabs{.left = 22, .right = 457, .top = 235, .bottom = 295};
constexpr int kTabWidth = 87;

constexpr std::string_view kFullyRaised = "该技能已升至满级!不可升级!";

constexpr Place fromCorner(int x, int y) { return {x, y, 0, anchor::kBottomLeft}; }

// The numeral, and the word for "level" after it.
void addLevel(Node& parent, Point numeral, int level) {
  // A level outside 1 to the top draws nothing, so a skill not yet raised shows no numeral.
  if (level < 1 || level > core::kTopSkillLevel) return;
  parent.addSprite(fmt::format("Thing/m{}.png", level), numeral);
  parent.addSprite("Thing/m_level.png", numeral + Point{16, 0});
}

}  // namespace

SkillView::SkillView() {
  addSprites(kLayout);
  addBottomBar({.z = 2});
}

void SkillView::onShown() {
  // A raise flag left standing from before would otherwise play the scroll and sound as soon as
  // the list is built.
  lower(state::SkillView2);
  ask(request::Skills{}, state::SkillView1);
}

void SkillView::myUpdate() {
  // The check on list_ keeps a repeated reply from building the screen twice.
  if (answered(state::SkillView1) && !list_) initvariable();
  if (!list_ || !answered(state::SkillView2)) return;
  play(sound::kFeed);
  scrollanim_ = showScroll(*this, Scroll::Strengthened, 15);
  updatep();
  list_->refresh();
}

void SkillView::initvariable() {
  wealth_.refresh();
  header_.refresh();
  initmarquee();
  addSprites(kGrounds);
  addDialogButton(*this, "Button/tisheng2.png", {240, 129, 2}, [this] { UpIsPressed(); });

  // The table counts within the tab, the state arrays across all groups. If a group starts at 6,
  // its cell 2 is skill 8. skilltab_ is read at call time, so one table serves every tab.
  const auto skillAt = [this](int index) { return core::kSkillGroups[skilltab_].first + index; };
  list_ = addTable(*this, {30, 392, 2},
                   {.view = {420, 94},
                    .cell = {94, 94},
                    .flow = Flow::Right,
                    .count = [this] { return core::kSkillGroups[skilltab_].count; },
                    .build = [this, skillAt](Node& cell, int index) { buildCell(cell, skillAt(index)); },
                    .tapped = [this, skillAt](int index) { tapSkill(skillAt(index)); }});
  // Must come last, since showTab reloads list_ and needs it to exist.
  showTab(0);
}

void SkillView::buildCell(Node& cell, int skill) const {
  cell.addSprite(core::Skill(skill).smallPicture(), fromCorner(0, 0));
  // The ring is part of the cell, so a change of skillrow_ shows only once the list is redrawn.
  if (skill == skillrow_) cell.addSprite("Thing/skillguangquan.png", fromCorner(0, 0));
  cell.addSprite("Thing/num_b.png", fromCorner(50, 6));
  addLevel(cell, {64, 18}, core::at(state::s_skill_lv, skill));
}

void SkillView::updatep() {
  const core::Skill skill(skillrow_);
  const int level = core::at(state::s_skill_lv, skillrow_);
  // A level above the top is treated as the top, so booksToRaise is asked only about levels that
  // can still rise.
  const bool top = level >= core::kTopSkillLevel;

  details_.removeChildren();
  details_.addSprite(skill.icon(), {156, 360});
  details_.addSprite(skill.namePicture(), {240, 360});
  addLevel(details_, {321, 360}, level);
  // The percentage is the bonus at the present level, not the one after a raise.
  details_.addLabel(fmt::format("{}{}%", skill.description(), core::skillBonus(skillrow_, level)),
                    {.size = 16, .color = kBlack}, {240, 323});

  details_.addSprite(skill.book().smallPicture(), {104, 233});
  // Red on the paper reads by its ink edge.
  details_.add<ShadowedLabel>(
      fromCorner(160, 237),
      top ? std::string(kFullyRaised) : fmt::format("升级所需: {}技能书X", skill.name()),
      TextStyle{.size = 16, .color = kRed}, edge(kBlack));
  if (!top) details_.addAtlas(core::booksToRaise(level), font::kCounter, {363, 240});
  details_.addLabel(fmt::format("现有: {}技能书X", skill.name()), {.size = 16, .color = kBlack},
                    fromCorner(192, 207));
  details_.addAtlas(core::at(state::s_skill_book, skillrow_), font::kCounter, {363, 210});
}

void SkillView::showTab(int tab) {
  skilltab_ = tab;
  // The first skill of the group is selected, so skillrow_ doesn't stay on a skill of the former
  // tab. Both fields must be set before updatep and reload, which read them.
  skillrow_ = core::kSkillGroups[tab].first;
  lit_tab_.setPicture(kLitTabs[tab]);
  // Tab 2 puts the lit picture at 66 + 174 = 240, the middle of the screen.
  lit_tab_.setPosition({66 + kTabWidth * tab, 556});
  updatep();
  list_->reload();
}

void SkillView::onTap(Point at) {
  if (tapReturn(at, kCloseMark) || tapBottomBar(at) || busy() || !kTabs.contains(at)) return;
  // A tap at x 200 gives 178 / 87 = 2. At x 457 the result would be 5, one past the last tab,
  // which the range check below turns away.
  const int tab = core::toInt(at.x - kTabs.left) / kTabWidth;
  if (tab == skilltab_ || !core::inRange(kLitTabs, tab)) return;
  play(sound::kCheck);
  showTab(tab);
}

void SkillView::tapSkill(int skill) {
  play(sound::kClick);
  skillrow_ = skill;
  updatep();
  // The tab and its number of cells stay the same; only the ring has to move.
  list_->refresh();
}

void SkillView::UpIsPressed() {
  if (busy()) return;
  const int level = core::at(state::s_skill_lv, skillrow_);
  // The top level is refused before the books are compared, because there is no next level to
  // price.
  if (level >= core::kTopSkillLevel) return refuse(kFullyRaised);
  if (core::at(state::s_skill_book, skillrow_) < core::booksToRaise(level)) {
    return refuse("主公,技能书数量不足,无法提升!");
  }
  // While the scroll of the last raise is held, no new request goes out, though the refusals above
  // still answer.
  if (scrollanim_) return;
  play(sound::kClick);
  // Level and books are left alone here. The reply raises SkillView2, on which myUpdate redraws
  // them.
  ask(request::RaiseSkill{skillrow_}, state::SkillView2);
}

}  // namespace screens::growth
