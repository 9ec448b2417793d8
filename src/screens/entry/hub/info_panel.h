// The lord's statistics, with the refill timers counting down.
#pragma once

#include "engine/table.h"
#include "screens/entry/hub/hub_panel.h"

namespace screens::entry {

class InfoPanel : public HubPanel {
 public:
  // `covered` is hidden for as long as the panel is open.
  InfoPanel(Screen& screen, Node& covered);

  void refresh() { infotable->refresh(); }

  void onBackKey() override { CancelIsPressed(sound::kPage); }

 private:
  void onClose() override { covered_.show(); }

  Node& covered_;
  Ref<Table> infotable;
};

}  // namespace screens::entry
