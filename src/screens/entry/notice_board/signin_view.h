// The notice board that greets a returning lord, and the prize of his first login of the day.
#pragma once

#include "engine/table.h"
#include "screens/common/prize_ring.h"
#include "screens/common/screen.h"

namespace screens::entry {

class SigninView : public Screen {
 public:
  SigninView();

 private:
  enum class Mode { Board, PrizeOffered, PrizeWon };

  // What is shown.
  void initvariable();
  void showmenuopen();
  void showmenu();

  // What each reply does.
  void onShown() override;
  void myUpdate() override;
  void onNotices();

  // What each touch does.
  void onTap(Point at) override;
  void onBackKey() override;
  void BtIsPressed();
  void XIsPressed();

  Mode mode_ = Mode::Board;
  Ref<Table> noticetable;  // from the first notices on
  Ref<PrizeRing> wheelmenu;
  Ref<Panel> gift_;  // in place of the wheel, in a new zone
  Ref<Panel> card_;
};

}  // namespace screens::entry
