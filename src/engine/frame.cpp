/*
 * Stands in for the device while a frame is recorded, then has the real device draw only what
 * differs from the last frame. The changes must be found before the floors look at them, and the
 * floors brought up to date before the rest is replayed over them. During a capture the calls skip
 * the recording and go straight to the device.
 */
#include "engine/frame.h"

#include <cmath>
#include <utility>

namespace engine {

void Frame::forget() {
  changes_.forget();
  floors_.forget();
}

void Frame::drawWhole() { changes_.replayLast(device_); }

bool Frame::draw(const std::function<void()>& record) {
  const Point scale = device_.pixelScale();
  const PixelBox whole{0, 0, static_cast<int>(std::lround(kDesignSize.width * scale.x)),
                       static_cast<int>(std::lround(kDesignSize.height * scale.y))};
  if (whole != changes_.whole() || !device_.keepsFrame()) forget();

  changes_.begin(whole);
  clip_ = kWholeScreen;
  owner_ = 0;
  index_ = 0;
  loose_ = 0;
  record();

  changes_.find();
  // This can add boxes of its own, so whether anything is damaged is asked only afterwards.
  floors_.findRepairs(changes_);
  const bool damaged = !changes_.boxes().empty();
  if (damaged) {
    floors_.update(changes_);
    changes_.replay(device_, floors_.start(), changes_.calls().size(), floors_.level());
  }
  changes_.end();
  return damaged;
}

std::unique_ptr<Texture> Frame::capture(const std::function<void()>& draw) {
  const Rect clip = clip_;
  auto picture = device_.capture([&] {
    direct_ = true;
    draw();
    direct_ = false;
  });
  clip_ = clip;
  return picture;
}

void Frame::clip(const Rect& rect) {
  if (direct_) return device_.clip(rect);
  clip_ = rect;
}

void Frame::fill(const Rect& rect, const Paint& paint) {
  if (direct_) return device_.fill(rect, paint);
  record(nullptr, {}, rect, {}, paint);
}

void Frame::draw(const Texture& texture, const Rect& source, const Rect& target, const Transform& transform,
                 const Paint& paint) {
  if (direct_) return device_.draw(texture, source, target, transform, paint);
  record(&texture, source, target, transform, paint);
}

void Frame::paintFor(uint64_t node) {
  if (direct_) return;
  owner_ = node;
  // Calls are told apart by owner and index. A node counts from 0, but calls of no node carry on:
  // after two of them and then a node's, the next loose call gets 2.
  index_ = node == 0 ? loose_ : 0;
}

void Frame::record(const Texture* texture, const Rect& source, const Rect& target, const Transform& transform,
                   const Paint& paint) {
  const uint32_t index = index_++;
  if (owner_ == 0) loose_ = index_;
  changes_.record(device_, owner_, index, texture, source, target, transform, paint, clip_);
}

}  // namespace engine
