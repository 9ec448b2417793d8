// How an arena match ended: the two lords, the points won or lost, and the spoils.
#pragma once

#include "screens/common/panel.h"

namespace screens::events {

class ArenaResult : public Panel {
 public:
  explicit ArenaResult(const Callback& close);

 private:
  void addSpoils();
};

}  // namespace screens::events
