// The mountain climb: a daily dice board. The server rolls, and says what happens on the tile reached.
#pragma once

#include "screens/common/lord_header.h"
#include "screens/common/screen.h"
#include "screens/events/mountain/climb_controls.h"
#include "screens/events/mountain/climb_panels.h"
#include "screens/events/mountain/trail.h"

namespace screens::events {

class MountainView : public Screen {
 public:
  MountainView();

  void onShown() override;

 private:
  // What is shown.
  void initvariable();
  void refreshHeader();
  void placePiece();
  void showjiangli();
  void showmenuget();

  // What each reply does.
  void myUpdate() override;
  void turnAway();
  void takeOneReply();
  void onRoll();
  void onChance();
  void showmenufight();
  void showgame();
  void onDuelResult();
  void closefight();

  // The walk.
  void playerismove();
  void walk();
  void arrive();

  // What each touch does.
  void roll();
  void XIsPressed();
  void onTap(Point at) override;
  void onBackKey() override;

  bool idle() const { return trail_ && !busy() && !playermoving_ && !panel_ && !fight_; }

  ResourceBar& header_ = add<ResourceBar>({0, 0, 11});
  Ref<Trail> trail_;  // these two from the first reply on
  Ref<ClimbControls> controls_;
  Ref<ClimbPanel> panel_;
  Ref<Node> fight_;  // a battle or a duel
  bool playermoving_ = false;
};

}  // namespace screens::events
