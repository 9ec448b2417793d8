// The line that runs across the top of the screen: the server's announcements first, otherwise hints.
// Its text and position are game state, so it carries on from one screen to the next.
#pragma once

#include "screens/common/toolkit.h"

namespace screens {

class Marquee : public Node {
 public:
  Marquee();

 private:
  void Move();
  void addLine(std::string_view text);

  Label* line_ = nullptr;
};

}  // namespace screens
