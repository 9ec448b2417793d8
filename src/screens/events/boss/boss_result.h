// How the boss event ended: who gave the final blow and what he got, and the lord's own merit and rank.
#pragma once

#include "screens/common/panel.h"

namespace screens::events {

class BossResult : public Panel {
 public:
  explicit BossResult(const Callback& close);
};

}  // namespace screens::events
