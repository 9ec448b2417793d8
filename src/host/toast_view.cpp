#include "host/toast_view.h"

#include <cmath>

#include "engine/label.h"

namespace host {
namespace {

using namespace engine;

// Above the teaching guide, whose words lie across the foot of the screen, and so clear of the bottom bar.
constexpr Point kFoot{240, 336};
constexpr int kTextSize = 20;
constexpr int kTextWidth = 400;
constexpr Size kPadding{20, 10};
constexpr float kCornerRadius = 16;
constexpr Color kInk{28, 22, 20};
constexpr float kInkOpacity = 0.88f;

}  // namespace

ToastView::ToastView() {
  setAnchor(anchor::kBottom);
  hide();
}

void ToastView::advance() {
  queue_.advance(static_cast<float>(kStep));
  setVisible(!queue_.empty());
  setOpacity(queue_.strength());
  if (!queue_.empty() && queue_.text() != shown_) layOut();
}

void ToastView::layOut() {
  shown_ = queue_.text();
  removeChildren();
  const bool wraps = Label(shown_, {.size = kTextSize}).size().width > kTextWidth;
  Label& label = addLabel(shown_, {.size = kTextSize, .width = wraps ? kTextWidth : 0},
                          {kPadding.width, kPadding.height, 0, anchor::kBottomLeft});
  setSize({label.size().width + 2 * kPadding.width, label.size().height + 2 * kPadding.height});
  setPosition(kFoot);
}

// The strip needs no picture, so it also shows when the resources are missing. Its corners are filled one
// row of the window's pixels at a time, so that the translucent pieces neither overlap nor leave gaps.
void ToastView::paint(Device& device, const Transform& transform, const Paint& paint) {
  const Rect box = transform.bounds({{}, size()});
  const float scale = device.pixelScale().y;
  const float bottom = std::round(box.origin.y * scale);
  const float top = std::round(box.far().y * scale);
  const float radius = std::floor(std::min(kCornerRadius * scale, (top - bottom) / 2));
  const auto fillRows = [&](float first, float count, float inset) {
    device.fill({{box.origin.x + inset, first / scale}, {box.size.width - 2 * inset, count / scale}},
                {kInk, paint.opacity * kInkOpacity});
  };

  fillRows(bottom + radius, top - bottom - 2 * radius, 0);
  for (float row = 0; row < radius; ++row) {
    const float rise = radius - row - 0.5f;
    const float inset = (radius - std::sqrt(radius * radius - rise * rise)) / scale;
    fillRows(bottom + row, 1, inset);
    fillRows(top - 1 - row, 1, inset);
  }
}

}  // namespace host
