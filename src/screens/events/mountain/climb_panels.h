// The mountain's two dialogs.
#pragma once

#include "screens/common/panel.h"

namespace screens::events {

class ClimbPanel : public Panel {
 public:
  ClimbPanel() : Panel({.dims = false}) {}

  virtual void dismiss() { remove(); }
};

// What each height pays on the next day.
class HeightRewards : public ClimbPanel {
 public:
  explicit HeightRewards(Callback close);
};

// What a tile or a fight has yielded. It slides in from the left, and out again.
class TileReward : public ClimbPanel {
 public:
  explicit TileReward(Callback close);

  void dismiss() override;
};

}  // namespace screens::events
