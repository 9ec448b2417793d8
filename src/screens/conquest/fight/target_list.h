// The nine lords whom the server proposes, or the one who was searched for, under the search controls.
#pragma once

#include <functional>

#include "engine/input_box.h"
#include "engine/table.h"
#include "screens/common/screen.h"

namespace screens::conquest {

class TargetList : public Node {
 public:
  // Asks for the lord in `fight_name` or, with none, for a list.
  static void askOnEntry(Screen& screen);

  TargetList(Screen& screen, std::function<void(int row)> on_chosen);

  // Shows what the server has sent.
  void showProposals();
  void showSearchResult();
  // Back to the first row.
  void rewind() { targettable_.reload(); }

  // While a target is chosen the controls are hidden and the cards take no touches.
  void setChoosing(bool choosing);

  // The screen sees a tap before the table does, which knows only its row.
  void noteRelease(Point at) { releasex_ = core::toInt(at.x); }

 private:
  void buildRow(Node& cell, int row) const;
  void tapRow(int row);
  void SearchthePress();
  void NewsPress();

  Screen& screen_;
  std::function<void(int)> on_chosen_;
  Menu& searchmenu_;
  InputBox& searchbox_;
  Table& targettable_;
  bool onetarget_ = false;
  int releasex_ = 0;
};

}  // namespace screens::conquest
