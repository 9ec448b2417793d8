// The loading screen, between the login and the game: one animation or piece of music on each tick.
#pragma once

#include "screens/common/screen.h"

namespace screens::entry {

// Everything that the screen loads, for whoever skips it.
void loadAtOnce();

class test : public Screen {
 public:
  test();

 private:
  void myUpdate() override;
  void showProgress();
  void finish();
  void onBackKey() override {}

  int loadStep = 0;
  int loadSteps;
  Sprite& bar_;  // slides in behind the backdrop's window
  Node& progressMenu = add({0, 0, 5});
  AtlasLabel& percent_ = progressMenu.addAtlas("0:", font::kCounter, {75, 221, 1, anchor::kCentre});
};

}  // namespace screens::entry
