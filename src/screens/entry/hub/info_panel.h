// The lord's statistics, with the refill timers counting down.
#pragma once

#include "screens/entry/hub/hub_panel.h"

namespace screens::entry {

class InfoPanel : public HubPanel {
 public:
  explicit InfoPanel(Screen& screen);

  void onBackKey() override { CancelIsPressed(sound::kPage); }
};

}  // namespace screens::entry
