// The battle report: both armies' totals, and their generals place by place.
#pragma once

#include "screens/conquest/fight/pieces.h"

namespace screens::conquest {

class ReportPanel : public Panel {
 public:
  ReportPanel(const Target& target, Callback close);

 private:
  void addTotals(int side, int level, int icons_y, int numbers_y);
};

}  // namespace screens::conquest
