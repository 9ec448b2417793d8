// One step of the teaching on a screen that takes no other tap.
#pragma once

#include "screens/common/guide.h"

namespace screens::growth {

struct Lesson {
  int step;
  std::string_view pointer;
  Point pointer_at;
  Zone zone;
  float lean = 0;  // of the hand, clockwise
};

}  // namespace screens::growth
