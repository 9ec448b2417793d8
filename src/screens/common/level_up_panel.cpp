/*
 * Works out the lord's figures from his level by formula and shows those of the previous level
 * beside those of the new one. The unlock announcements come from a table of levels, apart from
 * the panel, so a screen can play them without opening it.
 */
#include "screens/common/level_up_panel.h"

#include <array>

#include "core/rules/lord.h"
#include "core/state/lord.h"

namespace screens {
namespace {

struct Unlock {
  int level;
  std::string_view movement;
};

constexpr std::array<Unlock, 6> kUnlocks{{{4, "2"}, {8, "1"}, {10, "4"}, {16, "3"}, {20, "6"}, {25, "5"}}};

// The sum is done in 64 bits so that a large level cannot overflow before it is saturated; the
// division drops the remainder.
int powerAt(int level) { return core::saturate((55 * int64_t{level} + 215) / 10); }
int attackAt(int level) { return core::saturate(20 * int64_t{level} + 65); }
int defenceAt(int level) { return core::saturate(20 * int64_t{level} + 50); }

}  // namespace

bool levelRose() { return state::isup == 1; }

// Because of that dropped remainder the gain varies: level 4 gives 43 - 38 = 5, level 5 gives 49 -
// 43 = 6.
int powerGainedAt(int level) { return powerAt(level) - powerAt(core::saturatingSub(level, 1)); }

void announceUnlock(Node& screen, int level, int z) {
  for (const Unlock& unlock : kUnlocks) {
    if (unlock.level == level)
      screen.addArmature("kaiqi", unlock.movement, {kScreenCentre, z}).removeWhenDone();
  }
}

LevelUpPanel::LevelUpPanel(Callback on_ok) {
  addSprite("Background/up.png", {0, 50});
  addAtlas(state::level, font::kOther, onScreen(333, 466));
  int y = 438;
  // Each entry maps a level to a value, so one loop fills the four rows, 31 apart from y 438 down
  // to 345.
  for (const auto valueAt : {core::mostEnergy, powerAt, attackAt, defenceAt}) {
    addAtlas(valueAt(core::saturatingSub(state::level, 1)), font::kCounter,
             {onScreen(250, y), 0, anchor::kCentre});
    addAtlas(valueAt(state::level), font::kCounter, {onScreen(320, y), 0, anchor::kCentre});
    y -= 31;
  }
  addDialogButton(*this, "Button/queding.png", {0, -116}, std::move(on_ok));
}

}  // namespace screens
