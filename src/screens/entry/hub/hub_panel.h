// A panel over the hub that stays open, and takes no presses, while the hub waits for the server.
#pragma once

#include "screens/common/panel.h"
#include "screens/common/screen.h"

namespace screens::entry {

class HubPanel : public Panel {
 protected:
  explicit HubPanel(Screen& screen, const PanelOptions& options = {}) : Panel(options), hub(screen) {}

  void CancelIsPressed(Sound sound = sound::kClick) {
    if (hub.busy()) return;
    play(sound);
    onClose();
    remove();
  }

  virtual void onClose() {}

  Screen& hub;
};

}  // namespace screens::entry
