/*
 * Implements buttons as sprites that follow one touch: a press inside claims it and sets `held_`,
 * which changes the drawing, and a release inside calls back. Text buttons reuse this with a label
 * as their only picture.
 */
#include "engine/button.h"

#include "engine/director.h"
#include "engine/textures.h"

namespace engine {

Button& Node::addButton(std::string_view normal, std::string_view pressed, Place place, Callback on_press) {
  return add<Button>(place, normal, pressed, std::move(on_press));
}

Button::Button(std::string_view normal, std::string_view pressed, Callback on_press)
    : Button(Size{}, std::move(on_press)) {
  setPictures(normal, pressed);
}

Button::Button(Size size, Callback on_press) : on_press_(std::move(on_press)) {
  setSize(size);
  setTouchPriority(kMenuPriority);
}

void Button::setPictures(std::string_view normal, std::string_view pressed) {
  setPicture(normal);
  // Null tells `paint` to darken the normal picture instead.
  pressed_ =
      pressed.empty() || pressed == normal ? nullptr : director().textures().loadtexture(pressed, isNew());
}

void Button::paint(Device& device, const Transform& transform, const Paint& paint) {
  if (!held_) return Sprite::paint(device, transform, paint);
  const Texture* texture = pressed_ ? pressed_->texture() : nullptr;
  if (!texture) return Sprite::paint(device, transform, {mix(paint.color, kBlack, 0.2F), paint.opacity});
  const Size pixels = texture->pixels();
  // Centres the pressed picture: 90 pixels in a width of 100 leave 5 on each side. A larger one
  // gets a negative margin and overhangs evenly.
  const Point margin = Point{size().width - pixels.width, size().height - pixels.height} * 0.5F;
  device.draw(*texture, {{}, pixels}, {margin, pixels}, transform, paint);
}

Claim Button::onPress(const Touch& touch) {
  held_ = enabled_ && isUnder(touch.at);
  return held_ ? Claim::Swallow : Claim::No;
}

void Button::onRelease(const Touch& touch) {
  held_ = false;
  // A copy, as the callback may replace itself.
  if (const Callback callback = on_press_; callback && enabled_ && showing() && isUnder(touch.at)) callback();
}

const Node& Button::touchGroup() const {
  // The nearest menu above wins; without one the button forms its own group.
  for (const Node* node = parent(); node; node = node->parent()) {
    if (dynamic_cast<const Menu*>(node)) return *node;
  }
  return *this;
}

TextButton::TextButton(std::string_view text, const TextStyle& style, Callback on_press)
    : Button(Size{}, std::move(on_press)), label_(addLabel(text, style, {0, 0, 0, anchor::kBottomLeft})) {
  setSize(label_.size());
}

void TextButton::setText(std::string_view text) {
  label_.setText(text);
  // The hit box doesn't follow the label by itself and would keep the old text's size.
  setSize(label_.size());
}

}  // namespace engine
