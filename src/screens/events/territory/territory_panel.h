// One territory during registration or supply: its two sides and its rewards, as they stand when it opens.
#pragma once

#include <functional>

#include "screens/common/panel.h"
#include "screens/events/territory/war.h"

namespace screens::events {

struct TerritoryActions {
  std::function<void(war::Side)> join;
  std::function<void(war::Side)> supply;
  Callback close;
};

class TerritoryPanel : public Panel {
 public:
  explicit TerritoryPanel(const TerritoryActions& actions);

 private:
  void addButtons(war::Side side, const TerritoryActions& actions);
  void addFigures(war::Side side);
  void addReward(int index);
};

}  // namespace screens::events
