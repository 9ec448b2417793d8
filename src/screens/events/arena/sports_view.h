// The arena: the lord's record, and a ball duel against whoever the server picks, for a point of stamina.
#pragma once

#include "screens/common/guide.h"
#include "screens/common/pill_dialog.h"
#include "screens/common/screen.h"
#include "screens/events/arena/arena_lobby.h"
#include "screens/events/duel/duel.h"

namespace screens::events {

class SportsView : public Screen {
 public:
  SportsView();

  void onShown() override;

 private:
  // What is shown.
  void showgame();
  void showmenuget();
  void showd2();

  // What each reply does.
  void myUpdate() override;
  void onRecord();

  // What each touch does.
  void StartIsPressed();
  void XIsPressed();
  void onRelease(const Touch& touch) override;
  void onTap(Point at) override;
  void onBackKey() override;

  bool inLobby() const { return !duel_ && !result_ && !pills_; }

  Guide& guide_ = add<Guide>(Guide::kUsualPlace);
  Ref<ArenaLobby> lobby_;   // from the first reply on
  Ref<Armature> loadanim_;  // the search for an opponent
  Ref<Duel> duel_;
  Ref<Panel> result_;
  Ref<PillDialog> pills_;
};

}  // namespace screens::events
