#include "screens/common/shadowed_label.h"

namespace screens {

ShadowedLabel::ShadowedLabel(std::string_view text, const TextStyle& style, const Shadow& shadow)
    : shadow_(addLabel(text, style, {shadow.offset, 0, anchor::kBottomLeft})),
      text_(addLabel(text, style, {0, 0, 0, anchor::kBottomLeft})) {
  shadow_.setColor(shadow.color);
  setAnchor(anchor::kCentre);
  setSize(text_.size());
}

void ShadowedLabel::setText(std::string_view text) {
  shadow_.setText(text);
  text_.setText(text);
  setSize(text_.size());
}

}  // namespace screens
