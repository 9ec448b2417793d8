// The captives that a beaten lord must let the winner choose from.
#pragma once

#include <optional>

#include "screens/conquest/fight/pieces.h"

namespace screens::conquest {

class CapturePanel : public Panel {
 public:
  static constexpr Zone kRows{.top = 247.5, .bottom = 472};

  // The row under a tap inside `kRows`, if someone stands in it.
  static std::optional<int> rowAt(Point at);

  explicit CapturePanel(const Callback& close);

  // The later rows close the gap.
  void showTaken(int row);
  void showFailure() { headline_.setPicture("Thing/captruetop3.png"); }

 private:
  void listCandidates(std::optional<int> taken);

  Sprite& headline_ = addSprite("Thing/captruetop1.png", {0, 238, 1});
  Node& rows_ = add({0, 0, 1});
};

}  // namespace screens::conquest
