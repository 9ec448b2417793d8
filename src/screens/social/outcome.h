// How the lord is told what became of a proposal of brotherhood, his own or another's.
#pragma once

#include <span>

#include "screens/common/toolkit.h"

namespace screens::social {

struct Outcome {
  Sound sound;
  std::string_view tip;
};

// An unknown code tells nothing.
inline void tellOutcome(std::span<const Outcome> by_code, int code) {
  if (!core::inRange(by_code, code)) return;
  play(by_code[code].sound);
  showtip(by_code[code].tip);
}

}  // namespace screens::social
