/*
 * Pairs the error sound with its tip, and draws random numbers from the director.
 */
#include "screens/common/toolkit.h"

#include "engine/director.h"

namespace screens {

void refuse(std::string_view tip) {
  play(sound::kError);
  showtip(tip);
}

int randomBelow(int count) { return director().random().below(count); }

}  // namespace screens
