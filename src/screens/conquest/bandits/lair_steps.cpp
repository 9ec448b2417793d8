/*
 * Lists the steps of one lair as table rows, reading counts and timers from the shared state
 * whenever a row is built. Marches get stars, progress and a state label, while the final step
 * shows the chief. Every row's button passes its step number to on_go_, and the owner decides what
 * the press means. refresh() rebuilds the rows after a reply; showCountdowns() rewrites just the
 * labels kept in states_.
 */
#include "screens/conquest/bandits/lair_steps.h"

#include "core/state/conquest.h"
#include "screens/conquest/bandits/lairs.h"
#include "screens/conquest/campaign/pieces.h"

namespace screens::conquest {
namespace {

using state::band_guanqia;
using state::band_guanqiatime;

constexpr Place corner(int x, int y) { return {x, y, 0, anchor::kBottomLeft}; }

// A running timer is tested first, so a march still under way shows its countdown even when its
// count would give another text.
std::string marchState(int step) {
  if (band_guanqiatime[step] > 0) return "行军中: " + core::timetext(band_guanqiatime[step]);
  return band_guanqia[step] == core::kStepClaimed ? "已完成" : "整军待发";
}

// Decides the look alone, since the owner checks again on a press. A march at its full count stays
// open, because its reward is still to be collected. A claimed march is shut here only if
// kStepClaimed is above its needed count.
bool isOpen(int lair, int step) {
  if (step == core::kFinalStage)
    return band_guanqia[step] != core::kStepClaimed && core::leaderExposed(lair, band_guanqia);
  return band_guanqia[step] <= core::band_cishu[lair][step] && band_guanqiatime[step] <= 0;
}

}  // namespace

LairSteps::LairSteps(int lair, std::function<void(int step)> on_go, Callback on_close)
    : Panel({.dims = false}),
      lair_(lair),
      on_go_(std::move(on_go)),
      steptable_(addTable(*this, {onScreen(31, 90), 1},
                          {.view = {416, 525},
                           .cell = {416, 140},
                           .count = [] { return core::kStages; },
                           .build = [this](Node& cell, int step) { buildStep(cell, step); }})) {
  addSprite("Background/bg_big474638.png", {});
  addSprite(fmt::format("Title/jiaoni{}.png", lair + 1), {0, 286});
  addCloseButton(*this, {211, 293}, std::move(on_close));
  addSprite("Thing/bag_tou.png", {0, 235});
  addLabel(fmt::format("每次行军消耗{}点军粮", core::marchCost(lair)), {.color = kBlack}, {0, 235});
}

void LairSteps::showCountdowns() {
  for (int step = 0; step < core::kFinalStage; ++step) {
    // A march whose row has not been built has no label yet.
    if (states_[step]) states_[step]->setText(marchState(step));
  }
}

void LairSteps::buildStep(Node& cell, int step) {
  cell.addSprite("Background/band_lc.png", corner(0, 0));
  // The full count turns the button into a collect button, but the callback and step number stay
  // the same.
  const bool due = band_guanqia[step] == core::band_cishu[lair_][step];
  addGoButton(cell, isOpen(lair_, step), due ? "Button/lingqu.png" : "Button/jinxing.png",
              [this, step] { on_go_(step); });
  if (step != core::kFinalStage) return buildMarch(cell, step);

  cell.addSprite("Thing/tou19126.png", {208, 110});
  cell.addLabel(kLairTable[lair_].band_des[step], {}, {208, 110});
  cell.addSprite(kLairTable[lair_].band_hero, corner(19, 26));
}

void LairSteps::buildMarch(Node& cell, int step) {
  cell.addSprite("Thing/thing_lv.png", {37, 112});
  // Step 0 gets one star and step 4 gets five, 26 apart.
  for (int star = 0; star <= step; ++star) cell.addSprite("Thing/star_y.png", corner(58 + 26 * star, 100));
  addRowTitle(cell, kLairTable[lair_].band_des[step], {18, 75});

  const int required = core::band_cishu[lair_][step];
  // A claimed march holds kStepClaimed instead of a count, so it is shown as full.
  const int done = band_guanqia[step] == core::kStepClaimed ? required : band_guanqia[step];
  // With 2 of 3 done the bar gets 2 and the text reads 2/3. With 3 of 3 the bar gets 0, which
  // leaves the bare track for the five pieces below; at 38 apart they cover the same 190 as a full
  // bar.
  addRowProgress(cell, done < required ? done : 0, required);
  if (done >= required) {
    for (const int x : {21, 59, 97, 135, 173}) cell.addSprite("Thing/plan.png", corner(x, 48));
  }
  cell.addAtlas(fmt::format("{}/{}", done, required), font::kOther, corner(88, 50));

  cell.addSprite("Thing/tou19126.png", corner(15, 15));
  states_[step] = cell.addLabel(marchState(step), {.size = 18}, corner(40, 17));
}

}  // namespace screens::conquest
