// One step of the teaching on a screen that takes no other tap.
#pragma once

#include <span>

#include "core/state/handover.h"
#include "screens/common/toolkit.h"

namespace screens::growth {

struct Lesson {
  std::string_view pointer;
  Point pointer_at;
  Zone zone;
};

// Of a screen's lessons, whose steps count up from `first_step`. Null at any other step.
inline const Lesson* currentLesson(std::span<const Lesson> lessons, int first_step) {
  const int64_t index = int64_t{state::newplayer_teach_step} - first_step;
  return core::inRange(lessons, index) ? &lessons[index] : nullptr;
}

}  // namespace screens::growth
