// The current one of the tasks that lead a new lord through the game. Its one button claims the reward, or
// goes to where the task is done.
#pragma once

#include "screens/entry/hub/hub_panel.h"

namespace screens::entry {

class NewPlayerTask : public HubPanel {
 public:
  static bool exists(int task);

  explicit NewPlayerTask(Screen& screen);

 private:
  void addRewards();
  void NewPlayerIsPressed();
};

}  // namespace screens::entry
