// Asks before a soul is turned into stones.
#pragma once

#include <cstdint>

#include "screens/army/bag/rows.h"
#include "screens/common/confirm_box.h"

namespace screens::army {

class DecomposeDialog : public ConfirmBox {
 public:
  DecomposeDialog(int32_t soul, ItemCategory category, Callback confirm, Callback cancel);

  // What came of it, once the server has said: a sound, a tip, and for a good yield a scroll on the screen.
  void announce(Node& screen, int stones) const;

 private:
  std::string_view word_;
};

}  // namespace screens::army
