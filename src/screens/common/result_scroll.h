// The scroll that unrolls over a screen to announce something. It removes itself when it has played.
#pragma once

#include "screens/common/toolkit.h"

namespace screens {

// Each value is the name of a movement.
enum class Scroll {
  Promoted = 1,
  BestPrize,  // a prize of grade g is g + 1
  MiddlePrize,
  PlainPrize,
  BanditsAppear,
  DrawNothing,
  DrawExperience,
  DrawRations,
  DrawItem,
  DrawEnemy,
  BattleBegins,
  DuelBegins,
  Strengthened,
  Composed,
  Victory = 16,
  Defeat,
  Captured,
  RichHarvest = 20,
  FullHarvest,
};

// `then` is called when it has rolled up. To ask whether it still plays, keep it in a `Ref`.
Armature& showScroll(Node& screen, Scroll scroll, int z, Callback then = {});

// The end of a fight: the scroll and the sound of victory or defeat, and `then` 2 s later.
void showOutcome(Node& screen, bool won, Callback then);

// One of the draws, to a looped jingle. After 3.1 s the jingle stops and `then` is called.
void showDraw(Node& screen, Scroll draw, Callback then);

}  // namespace screens
