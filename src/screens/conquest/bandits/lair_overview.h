// The strip of lairs, and the chosen one: its picture, state, countdown and way in.
#pragma once

#include "core/rules/campaign.h"
#include "engine/table.h"
#include "screens/common/screen.h"

namespace screens::conquest {

class LairOverview : public Node {
 public:
  LairOverview(const Screen& screen, Callback on_enter);

  int showlair() const { return showlair_; }
  core::LairState lairState() const;

  void refresh();
  void showCountdown();
  void setStripTouchable(bool touchable) { lairtable_.setTouchable(touchable); }

 private:
  void buildTab(Node& cell, int lair) const;
  void tapLair(int lair);
  void showState();
  void showmenubt();

  const Screen& screen_;
  Callback on_enter_;
  int showlair_ = 0;
  Table& lairtable_;
  Node& details_ = add();
  Node& countdown_ = add();
};

}  // namespace screens::conquest
