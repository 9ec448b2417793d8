/*
 * Builds the battle report from the shared `figd_` arrays, with the own army above and the
 * target's below. The constructor adds the totals of each side, then a table that scrolls sideways
 * through the places, where each column sets two opposing generals one above the other. The arrays
 * must still hold the battle's data while the table builds its columns.
 */
#include "screens/conquest/fight/report_panel.h"

#include <numeric>

#include "core/rules/units.h"
#include "core/state/conquest.h"
#include "core/state/lord.h"
#include "core/tables/good.h"
#include "engine/table.h"
#include "screens/common/captive_cell.h"
#include "screens/common/shadowed_label.h"

namespace screens::conquest {
namespace {

// Places in each army. Arrays that hold both armies keep the own generals at 0 to 9 and the
// target's at 10 to 19.
constexpr int kPlaces = 10;
using core::kTopStars;
constexpr int32_t kFirstGeneral = 21110001;

// `slot` counts through the own places and then the target's.
void addGeneral(Node& half, int32_t id, int star_level, int slot) {
  // An id below the first general marks an empty place, which stays blank.
  if (id < kFirstGeneral) return;
  half.addSprites({{portraitOf(id, kFirstGeneral), {60, 146}}, {"Thing/thing_power.png", {20, 20}}});
  // star_level only decides on the glow; the row of stars below is drawn from figd_slv.
  if (star_level == kTopStars) half.addArmature("guangquan", "", {60, 146, 1}).playIndex(0);
  half.addAtlas(state::figd_power[slot], font::kPower, {48, 20, 0, anchor::kLeft});
  half.add<ShadowedLabel>({59, 85}, core::Good(id).name(), TextStyle{.size = 17, .color = kBlack},
                          Shadow{kWhite});
  const int stars = state::figd_slv[slot];
  for (int i = 0; i < kTopStars; ++i) {
    // At the top count all the stars are red. Below it, a general with 3 stars gets three yellow
    // ones and blue ones for the rest.
    const std::string_view star = stars >= kTopStars ? "Thing/star_r.png"
                                  : i < stars        ? "Thing/star_y.png"
                                                     : "Thing/star_b.png";
    half.addSprite(star, {20 + 20 * i, 56}).setScale(0.915F);
  }
}

// Place 2 shows the own general from slot 2 and, 230 lower, the target's from slot 12. The ids
// come from separate arrays for each side, so those are indexed by place and not by slot.
void buildColumn(Node& cell, int place) {
  addGeneral(cell.add({0, 230}), state::hero[place], state::hero_slv[place], place);
  addGeneral(cell, state::figd_hero_id[place], state::figd_hero_slv[place], kPlaces + place);
}

}  // namespace

ReportPanel::ReportPanel(const Target& target, Callback close) {
  addSprites({{"Background/bg_big474553.png", {0, 50}},
              {"Title/zhandouxinxi.png", {0, 293}},
              {"Thing/xinxichakanbantou.png", {-117, 122}},
              {"Thing/xinxichakanbantou.png", {-117, -108}},
              {"Thing/xinxichaanhengtiao.png", {0, 7, 1}}});
  addVersus(*this, target, 244);
  addCloseButton(*this, {210, 300}, std::move(close));
  addTotals(0, state::level, 186, 586);
  addTotals(1, target.level, -42, 356);
  // The view is 255 wide and a column 120, so about two of the ten places show at a time.
  addTable(*this, onScreen(211, 187),
           {.view = {255, 440},
            .cell = {120, 420},
            .flow = Flow::Right,
            .count = [] { return kPlaces; },
            .build = buildColumn});
}

// Side 0 is the own army and side 1 the target's. icons_y is measured in the panel, but numbers_y
// goes through onScreen(), so moving a block means changing both.
void ReportPanel::addTotals(int side, int level, int icons_y, int numbers_y) {
  addSprites({{"Thing/thing_lv.png", {-173, icons_y}},
              {"Thing/thing_power.png", {-173, icons_y - 30}},
              {"Thing/thing_tolpower.png", {-173, icons_y - 60}},
              {"Thing/xiezhuxinxi.png", {-165, icons_y - 108}}});
  const auto addNumber = [this](int number, Point at) {
    addAtlas(number, font::kCounter, {at, 0, anchor::kLeft});
  };
  const auto powers = std::span(state::figd_power).subspan(kPlaces * side, kPlaces);
  addNumber(level, onScreen(100, numbers_y));
  // Summed in 64 bits, because ten powers of 300000000 make 3000000000, more than a 32-bit int
  // holds; the total is then brought back into range.
  addNumber(core::saturate(std::accumulate(powers.begin(), powers.end(), int64_t{0})),
            onScreen(100, numbers_y - 30));
  addNumber(state::figd_troops_l[side], onScreen(100, numbers_y - 60));
  addNumber(state::figd_sworn[side], {-115, icons_y - 87});
  addNumber(state::figd_skill[side], {-115, icons_y - 108});
  addNumber(state::figd_restrain[side], {-115, icons_y - 129});
}

}  // namespace screens::conquest
