/*
 * Holds the pieces that panels share: the dimming behind them and the buttons with a picture for a
 * caption. A panel dims as it is constructed, before a derived class adds its own parts.
 */
#include "screens/common/panel.h"

namespace screens {

Panel::Panel(const PanelOptions& options) : Menu(options.priority) {
  // The lowest possible z keeps the dimming beneath whatever the panel adds later, whichever z
  // that has.
  if (options.dims) addDimming(*this, std::numeric_limits<int>::min());
}

void addDimming(Node& panel, int z) {
  for (const int y : {382, 182, -18, -218}) panel.addSprite("Background/blackground.png", {0, y, z});
}

// The caption is placed from the middle of the button, whose size is known by now because the base
// is built first.
CaptionedButton::CaptionedButton(Face face, std::string_view caption, Callback on_press, Point caption_offset)
    : Button(face.normal, face.pressed, std::move(on_press)),
      caption_(addSprite(caption, Rect{{}, size()}.centre() + caption_offset)) {
  if (!face.lit) caption_.setColor(kUnlitCaption);
}

Button& addCloseButton(Node& parent, Place place, Callback on_press) {
  return parent.addButton(face::kClose.normal, face::kClose.pressed, place, std::move(on_press));
}

CaptionedButton& addDialogButton(Node& parent, std::string_view caption, Place place, Callback on_press) {
  return parent.add<CaptionedButton>(place, face::kDialog, caption, std::move(on_press));
}

}  // namespace screens
