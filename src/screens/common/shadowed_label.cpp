/*
 * Stacks labels of one text, the shadows first and the real one last, and takes its size from the
 * last alone.
 */
#include "screens/common/shadowed_label.h"

#include <cmath>

namespace screens {

ShadowedLabel::ShadowedLabel(std::string_view text, const TextStyle& style, const Shadow& shadow) {
  const float x = std::abs(shadow.offset.x);
  const float y = std::abs(shadow.offset.y);
  // All round, the signs of the offset do not matter: (1, -1) gives the four corners from (-1, -1)
  // to (1, 1).
  const std::vector<Point> offsets =
      shadow.all_round ? std::vector<Point>{{-x, -y}, {x, -y}, {-x, y}, {x, y}} : std::vector{shadow.offset};
  for (const Point offset : offsets) {
    shadows_.push_back(&addLabel(text, style, {offset, 0, anchor::kBottomLeft}));
    shadows_.back()->setColor(shadow.color);
  }
  text_ = &addLabel(text, style, {0, 0, 0, anchor::kBottomLeft});
  setAnchor(anchor::kCentre);
  setSize(text_->size());
}

void ShadowedLabel::setText(std::string_view text) {
  for (Label* shadow : shadows_) shadow->setText(text);
  text_->setText(text);
  // The centre anchor works from this size, so it must follow the text.
  setSize(text_->size());
}

}  // namespace screens
