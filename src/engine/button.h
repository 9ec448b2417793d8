// Buttons, and menus that group them. Whatever only shows something is a plain sprite or label beside them,
// and takes no touches.
#pragma once

#include <string>
#include <string_view>

#include "engine/label.h"
#include "engine/sprite.h"

namespace engine {

constexpr int kMenuPriority = -128;

// Gives all the buttons under it one touch priority and one "touches off" switch. Where they overlap, the
// one drawn first takes the touch.
class Menu : public Node {
 public:
  explicit Menu(int priority = kMenuPriority) { setTouchPriority(priority); }
};

// Swallows a touch that begins on its picture, and calls back if it ends there. It needs no menu.
class Button : public Sprite {
 public:
  // Where both pictures are the same, it darkens while it is held.
  Button(std::string_view normal, std::string_view pressed, Callback on_press);
  // A hit box with no picture.
  Button(Size size, Callback on_press);

  void setPictures(std::string_view normal, std::string_view pressed);
  void setCallback(Callback on_press) { on_press_ = std::move(on_press); }

  // A disabled button takes nothing, and keeps its look.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

 protected:
  void paint(Device& device, const Transform& transform, const Paint& paint) override;
  Claim onPress(const Touch& touch) override;
  void onMove(const Touch& touch) override { held_ = isUnder(touch.at); }
  void onRelease(const Touch& touch) override;
  void onCancel() override { held_ = false; }
  const Node& touchGroup() const override;

 private:
  std::shared_ptr<Image> pressed_;
  Callback on_press_;
  bool enabled_ = true;
  bool held_ = false;
};

// A button whose hit box is its text.
class TextButton : public Button {
 public:
  TextButton(std::string_view text, const TextStyle& style, Callback on_press);

  void setText(std::string_view text);
  Label& label() { return label_; }

 private:
  Label& label_;
};

}  // namespace engine
