// What the lord has gained by his new level.
#pragma once

#include "screens/common/panel.h"

namespace screens {

// Whether the last battle or task raised the level, and that has yet to be shown.
bool levelRose();

// The combat power that reaching this level adds.
int powerGainedAt(int level);

// At the levels that open a feature, plays its announcement at the centre of the screen.
void announceUnlock(Node& screen, int level, int z);

// Shows `state::level`. Its owner plays the sounds, refills the counters and closes it.
class LevelUpPanel : public Panel {
 public:
  static constexpr int kZ = 19;

  explicit LevelUpPanel(Callback on_ok);
};

}  // namespace screens
