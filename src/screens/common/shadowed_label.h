// A text over a copy of itself in another colour, so that it reads on any ground.
#pragma once

#include <vector>

#include "screens/common/toolkit.h"

namespace screens {

struct Shadow {
  Color color = kBlack;
  Point offset{1, -1};
  // An edge all round: four copies, `offset` away on the diagonals, in place of the one.
  bool all_round = false;
};

// An edge that lets a text of a given colour read on a ground too like it.
constexpr Shadow edge(Color color) { return {.color = color, .all_round = true}; }

// Placed and anchored like the upper label alone.
class ShadowedLabel : public Node {
 public:
  ShadowedLabel(std::string_view text, const TextStyle& style, const Shadow& shadow = {});

  const std::string& text() const { return text_->text(); }
  void setText(std::string_view text);

 private:
  std::vector<Label*> shadows_;
  Label* text_ = nullptr;
};

}  // namespace screens
