// Another lord's captives, whose ripe rations can be stolen.
#pragma once

#include <functional>

#include "engine/table.h"
#include "screens/conquest/fight/pieces.h"

namespace screens::conquest {

// Takes a second off every captive's period. True if one of them has just ended.
bool countCampDown();

class CaptiveCamp : public Panel {
 public:
  CaptiveCamp(const Target& target, std::function<void(int slot)> on_steal);

  void setScrolls(bool scrolls) { table_.setTouchable(scrolls); }

 private:
  void buildRow(Node& cell, int row);

  std::function<void(int)> on_steal_;
  Table& table_;
};

// What came of a theft.
class StealPopup : public Panel {
 public:
  StealPopup(int rations, const Callback& close);
};

}  // namespace screens::conquest
