// The small dialogs of the lairs. Their screen acts on the answer, and closes them.
#pragma once

#include "screens/common/panel.h"

namespace screens::conquest {

// Asks whether to pay rations for a second entry.
class ReentryDialog : public Panel {
 public:
  ReentryDialog(int cost, Callback confirm, const Callback& cancel);
};

// Hands over the gift for a step that has just been completed.
class LairGiftDialog : public Panel {
 public:
  LairGiftDialog(bool for_leader, Callback claim);
};

}  // namespace screens::conquest
