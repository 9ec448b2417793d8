/*
 * Turns touches and the wheel into one distance, `scrolled_`, which only `moveTo` changes, so that
 * the content's position and `onScrolled` keep up with it. Touches set the motion and pull the
 * content; `advance` makes a speed of the pull each step and, after the release, glides until both
 * speed and overshoot are small.
 */
#include "engine/scroll_view.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kDragSlop = 10;
constexpr float kWheelNotch = 60;
constexpr float kTopSpeed = 50;
constexpr float kFriction = 0.94F;
// Beyond an end the content follows the finger by half, and then springs back by a quarter each step.
constexpr float kStretch = 0.5F;
constexpr float kSpring = 0.25F;
constexpr float kAtRest = 0.5F;

}  // namespace

ScrollView::ScrollView(Size view, Flow flow, bool bounces) : flow_(flow), bounces_(bounces) {
  setSize(view);
  setClips(true);
  setTouchPriority(0);
}

void ScrollView::setContentLength(float length) {
  const bool changed = std::exchange(length_, length) != length;
  // Measured against the new length: at 300 in a view of 200, a cut from 500 to 400 moves to 200.
  // An unchanged length leaves a spring back under way.
  moveTo(changed ? scrolled_ - overshoot() : scrolled_);
}

void ScrollView::setContentLength(float length, float distance) {
  length_ = length;
  scrollTo(distance);
}

void ScrollView::scrollTo(float distance) {
  speed_ = 0;
  moveTo(std::clamp(distance, 0.0F, range()));
}

Point ScrollView::offset() const {
  if (flow_ == Flow::Right) return {-scrolled_, 0};
  // Flowing down, a view of 200 on content of 500 starts at -300, where the tops meet, and ends at
  // 0.
  return {0, flow_ == Flow::Up ? -scrolled_ : viewLength() - length_ + scrolled_};
}

void ScrollView::moveTo(float distance) {
  scrolled_ = bounces_ ? distance : std::clamp(distance, 0.0F, range());
  content_.setPosition(offset());
  onScrolled();
}

// From the edge of the view at which the content starts.
float ScrollView::alongFlow(Point view_point) const {
  const Rect box = bounds();
  const Point point = flipped(view_point);
  if (flow_ == Flow::Right) return point.x - box.origin.x;
  return flow_ == Flow::Up ? point.y - box.origin.y : box.far().y - point.y;
}

Claim ScrollView::onPress(const Touch& touch) {
  if (!isUnder(touch.at)) return Claim::No;
  motion_ = Motion::Held;
  finger_ = alongFlow(touch.at);
  speed_ = 0;
  return Claim::Share;
}

void ScrollView::onMove(const Touch& touch) {
  const Point travel = touch.at - touch.start;
  if (motion_ == Motion::Held && std::hypot(travel.x, travel.y) >= kDragSlop) motion_ = Motion::Dragged;
  if (motion_ != Motion::Dragged || !touchable()) return;
  const float finger = alongFlow(touch.at);
  // `finger_` stays at the press until the slop is passed, so the first pull catches up with the
  // finger.
  const float pull = (std::exchange(finger_, finger) - finger) * (overshoot() == 0 ? 1 : kStretch);
  dragged_this_step_ += pull;
  moveTo(scrolled_ + pull);
}

void ScrollView::onRelease(const Touch& touch) {
  // The last travel counts first, as it may still turn a tap into a drag.
  onMove(touch);
  const bool tapped = std::exchange(motion_, Motion::Gliding) == Motion::Held;
  if (tapped && touchable() && showing()) onTap(scrolled_ + alongFlow(touch.at));
}

void ScrollView::onCancel() { motion_ = Motion::Gliding; }

void ScrollView::onWheel(Point at, float notches_up) {
  if (isUnder(at)) scrollTo(scrolled_ + notches_up * (flow_ == Flow::Up ? kWheelNotch : -kWheelNotch));
}

void ScrollView::advance() {
  const float dragged = std::exchange(dragged_this_step_, 0.0F);
  // Halfway to this step's pull, so a finger that rests before release loses its flick: 40, 20,
  // 10.
  if (motion_ == Motion::Dragged) speed_ = (speed_ + std::clamp(dragged, -kTopSpeed, kTopSpeed)) / 2;
  if (motion_ == Motion::Gliding) glide();
}

void ScrollView::glide() {
  // From the top speed, friction alone takes 75 steps to come to rest.
  speed_ *= overshoot() == 0 ? kFriction : kStretch;
  if (std::abs(speed_) >= kAtRest || std::abs(overshoot()) >= kAtRest) {
    return moveTo(scrolled_ + speed_ - overshoot() * kSpring);
  }
  motion_ = Motion::Still;
  // Clears the remaining speed and an overshoot of less than half a point.
  scrollTo(scrolled_);
}

}  // namespace engine
