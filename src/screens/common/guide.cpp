#include "screens/common/guide.h"

namespace screens {

void Guide::say(std::string_view words, float lift) {
  hush();
  speech_ = add({0, lift});
  speech_->addSprite("Thing/newteach.png", {240, 204});
  speech_->addLabel(words, {.size = 17, .align = Align::Left}, {24, 158, 0, anchor::kTopLeft});
}

void Guide::point(std::string_view movement, Point at, float lean) {
  hidePointer();
  pointer_ = addArmature("xingshou", movement, {at, 1});
  pointer_->setRotation(lean);
}

}  // namespace screens
