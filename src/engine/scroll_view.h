// A viewport on longer content, moved by dragging, flicking and the mouse wheel. It is anchored at its
// bottom left, takes touches at priority 0 and never swallows them.
#pragma once

#include "engine/node.h"

namespace engine {

// The way in which the content runs from its start.
enum class Flow { Down, Up, Right };

class ScrollView : public Node {
 public:
  explicit ScrollView(Size view, Flow flow = Flow::Down, bool bounces = true);

  // Children of the content are placed from its bottom left.
  Node& content() { return content_; }
  void setContentLength(float length);
  // And moves the view to that distance in the same move, so that only what is there is shown.
  void setContentLength(float length, float distance);

  // How far the view has moved from the start of the content. Setting it stops at the ends.
  float scrolled() const { return scrolled_; }
  void scrollTo(float distance);
  void scrollToEnd() { scrollTo(range()); }

  // Where the content's bottom left lies from the view's.
  Point offset() const;

 protected:
  virtual void onScrolled() {}
  // A touch ended without dragging, this far from the start of the content.
  virtual void onTap(float /*distance*/) {}

  void advance() override;
  Claim onPress(const Touch& touch) override;
  void onMove(const Touch& touch) override;
  void onRelease(const Touch& touch) override;
  void onCancel() override;
  void onWheel(Point at, float notches_up) override;

  Flow flow() const { return flow_; }
  float viewLength() const { return flow_ == Flow::Right ? size().width : size().height; }
  float contentLength() const { return length_; }

 private:
  enum class Motion { Still, Held, Dragged, Gliding };

  float range() const { return std::max(0.0F, length_ - viewLength()); }
  float overshoot() const { return scrolled_ - std::clamp(scrolled_, 0.0F, range()); }
  float alongFlow(Point view_point) const;
  void moveTo(float distance);
  void glide();

  Node& content_ = add();
  Flow flow_;
  bool bounces_;
  float length_ = 0;
  float scrolled_ = 0;
  Motion motion_ = Motion::Still;
  float finger_ = 0;
  float dragged_this_step_ = 0;
  float speed_ = 0;  // points a step
};

}  // namespace engine
