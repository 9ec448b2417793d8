// What opens over a screen, and the pieces that most panels are made of.
#pragma once

#include <string_view>

#include "screens/common/toolkit.h"

namespace screens {

struct PanelOptions {
  bool dims = true;
  int priority = kMenuPriority;
};

// Stands at the centre of the screen (see `Screen::open`), so its children are placed by offsets from there.
// Build it when it opens, keep it in a `Ref`, and `remove` it to close it. The dimming takes no touches:
// a screen that has a panel open must itself ignore what lies under it.
class Panel : public Menu {
 public:
  explicit Panel(const PanelOptions& options = {});

  // For a screen that passes its back key, or its taps, on to the panel that is open.
  virtual void onBackKey() {}
  virtual void onScreenTap(Point /*at*/) {}

  // The offset of a point of the screen.
  static constexpr Point onScreen(Number auto x, Number auto y) { return Point{x, y} - kScreenCentre; }
};

// Darkens all but the bottom bar, for a node that stands at the centre of the screen.
void addDimming(Node& panel, int z = 0);

// A button's two pictures.
struct Face {
  std::string_view normal;
  std::string_view pressed;
  bool lit = true;

  // A button that would refuse looks pressed already, and its caption is greyed.
  constexpr Face litIf(bool on) const { return {on ? normal : pressed, pressed, on}; }
};

namespace face {
constexpr Face kDialog{"Button/bt5_nor.png", "Button/bt5_pre.png"};
constexpr Face kRow{"Button/bt1_nor.png", "Button/bt1_pre.png"};
constexpr Face kWide{"Button/bt2_nor.png", "Button/bt2_pre.png"};
constexpr Face kJade{"Button/bt3_nor.png", "Button/bt3_pre.png"};
constexpr Face kLongJade{"Button/bt6_nor.png", "Button/bt6_pre.png"};
constexpr Face kClose{"Button/thing_x.png", "Button/thing_x.png"};
}  // namespace face

// A button whose words are a picture of their own. The two are hidden and moved as one.
class CaptionedButton : public Button {
 public:
  // On a dialog's button the caption stands a little above the centre.
  static constexpr Point kRaised{0, 6};
  static constexpr Point kWellRaised{0, 8};

  CaptionedButton(Face face, std::string_view caption, Callback on_press, Point caption_offset = kRaised);

  void setCaption(std::string_view caption) { caption_.setPicture(caption); }

  static constexpr Color kUnlitCaption{150, 150, 150};

 private:
  Sprite& caption_;
};

Button& addCloseButton(Node& parent, Place place, Callback on_press);
CaptionedButton& addDialogButton(Node& parent, std::string_view caption, Place place, Callback on_press);

}  // namespace screens
