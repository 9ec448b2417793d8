// A text over a copy of itself in another colour, so that it reads on any ground.
#pragma once

#include "screens/common/toolkit.h"

namespace screens {

struct Shadow {
  Color color = kBlack;
  Point offset{1, -1};
};

// Placed and anchored like the upper label alone.
class ShadowedLabel : public Node {
 public:
  ShadowedLabel(std::string_view text, const TextStyle& style, const Shadow& shadow = {});

  const std::string& text() const { return text_.text(); }
  void setText(std::string_view text);

 private:
  Label& shadow_;
  Label& text_;
};

}  // namespace screens
