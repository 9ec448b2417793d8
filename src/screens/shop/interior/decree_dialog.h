// Offers a decree to a lord who has run out of interior tokens.
#pragma once

#include "screens/common/panel.h"

namespace screens::shop {

class DecreeDialog : public Panel {
 public:
  // The use button calls back whether it is lit or not.
  DecreeDialog(bool lit, const Callback& use, const Callback& close);
};

}  // namespace screens::shop
