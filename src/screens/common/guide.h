// The young officer who teaches a new lord: his words, and the pointer that shows where to tap.
#pragma once

#include <algorithm>

#include "core/state/handover.h"
#include "screens/common/toolkit.h"

namespace screens {

// Add it to the screen at the origin; it draws nothing until it is asked to.
class Guide : public Node {
 public:
  static constexpr Place kUsualPlace{0, 0, 50};

  // '\n' breaks the line. `lift` raises him above his usual place.
  void say(std::string_view words, float lift = 0);
  void hush() { speech_.remove(); }

  // At what lies at a point in layout coordinates, with one of the pointer's movements. Its fingertip
  // stands beside the lettering there, within `accepts` (in view coordinates), where a tap is taken, and the
  // hand lies off that lettering: from above, turned clockwise by `lean` degrees, unless it would lie over
  // less of the screen another way.
  void point(std::string_view movement, Point at, float lean = 0, std::optional<Zone> accepts = {});
  void hidePointer() { pointer_.remove(); }

 private:
  void turnAway();

  Ref<Node> speech_;
  Ref<Armature> pointer_;
  Point target_;
  float preferred_lean_ = 0;
  std::optional<Zone> accepts_;
};

// The row of a screen's table of lessons whose `step` the teaching has reached. Null at any other step.
template <class Lesson, size_t Count>
const Lesson* currentLesson(const Lesson (&lessons)[Count]) {
  const Lesson* lesson = std::ranges::find(lessons, state::newplayer_teach_step, &Lesson::step);
  return lesson == std::end(lessons) ? nullptr : lesson;
}

}  // namespace screens
