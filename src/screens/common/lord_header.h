// The two strips under the marquee: the lord's wealth, and his level, name and gauges.
#pragma once

#include <array>

#include "core/rules/lord.h"
#include "screens/common/shadowed_label.h"

namespace screens {

// Ingots, rations, merit and combat power. It shows a placeholder until it is first refreshed.
class ResourceBar : public Node {
 public:
  ResourceBar();

  void refresh();
  // Leaves the combat power as it is shown.
  void refreshWealth();
  // The combat power alone.
  void refreshPower();

 private:
  Node& values_;
  Node& power_ = add({0, 0, 1});
};

// Where the fills of these two gauges stand when they are empty.
struct GaugeStarts {
  float energy = 292;
  float stamina = 292;
};

// Level, name, experience, tokens, energy and stamina. It shows a placeholder until it is first refreshed.
class LordHeader : public Node {
 public:
  LordHeader();

  void refresh(GaugeStarts starts = {});
  // Changes one token's icon, and nothing else.
  void showToken(int index, bool shown);

 private:
  void addGauge(Point centre, float empty_x, float travel, int value, int most);

  Node& gauges_;
  Node& values_;
  std::array<Ref<Sprite>, core::kMostTokens> tokens_;
};

}  // namespace screens
