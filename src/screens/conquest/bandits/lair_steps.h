// The inside of a lair: five marches, and the attack on its chief.
#pragma once

#include "core/rules/campaign.h"
#include "engine/table.h"
#include "screens/common/panel.h"

namespace screens::conquest {

class LairSteps : public Panel {
 public:
  LairSteps(int lair, std::function<void(int step)> on_go, Callback on_close);

  void refresh() { steptable_.refresh(); }
  // Leaves the buttons alone, so that a press which is under way still counts.
  void showCountdowns();
  void setListTouchable(bool touchable) { steptable_.setTouchable(touchable); }

 private:
  void buildStep(Node& cell, int step);
  void buildMarch(Node& cell, int step);

  const int lair_;
  std::function<void(int step)> on_go_;
  Table& steptable_;
  std::array<Ref<Label>, core::kFinalStage> states_;
};

}  // namespace screens::conquest
