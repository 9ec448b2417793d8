// The level rush of a new zone: five steps of rewards, of which the current one is shown.
#pragma once

#include "screens/entry/hub/hub_panel.h"

namespace screens::entry {

// The progress counts two for each step: reached, then claimed.
class LevelRewards : public HubPanel {
 public:
  static constexpr int kAllClaimed = 10;

  // For a progress below `kAllClaimed`.
  explicit LevelRewards(Screen& screen);

 private:
  void NewPlayerLvIsPressed();

  int step_;
  bool reached_;
};

}  // namespace screens::entry
