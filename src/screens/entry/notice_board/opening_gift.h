// What a new zone offers in place of the daily wheel: today's prize, and beside it the next.
// Its button is part of the frame, and the screen takes the tap.
#pragma once

#include "screens/common/panel.h"

namespace screens::entry {

class OpeningGift : public Panel {
 public:
  OpeningGift();

 private:
  void addName(std::string_view name, int x, int shadow_x);
};

}  // namespace screens::entry
