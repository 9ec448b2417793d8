// What a harvest brought in, and who stole from it.
#pragma once

#include <functional>

#include "screens/common/panel.h"

namespace screens::social {

class HarvestReport : public Panel {
 public:
  HarvestReport(std::function<void(int row)> choose_thief, const Callback& close);

  void onScreenTap(Point at) override;

 private:
  void addTotal(float y, std::string_view ground, std::string_view caption, int rations,
                const AtlasFont& font);
  void addThief(int row);

  std::function<void(int row)> choose_thief_;
};

}  // namespace screens::social
