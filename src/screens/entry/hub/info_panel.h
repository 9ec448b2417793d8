// The lord's statistics, with the refill timers counting down.
#pragma once

#include "screens/common/panel.h"
#include "screens/common/screen.h"

namespace screens::entry {

class InfoPanel : public Panel {
 public:
  explicit InfoPanel(Screen& hub);

  void onBackKey() override { close(); }

 private:
  void close();
};

}  // namespace screens::entry
