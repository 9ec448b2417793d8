// The daily tasks: routine deeds elsewhere in the game, which the server counts and rewards once a day.
#pragma once

#include "engine/table.h"
#include "screens/common/screen.h"

namespace screens::shop {

class EveryDayView : public Screen {
 public:
  EveryDayView();

 private:
  void onShown() override;
  void myUpdate() override;
  void onTap(Point at) override;

  void initdrag();
  void buildRow(Node& cell, int task);
  void GoIsPressed(int task);

  Ref<Table> list_;
};

}  // namespace screens::shop
