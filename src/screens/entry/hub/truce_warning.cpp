/*
 * Builds a confirm box with the truce time left, worked out once as it opens, and on confirmation
 * sends the request to go out that gives the truce up.
 */
#include "screens/entry/hub/truce_warning.h"

#include "core/protocol/requests/entry.h"
#include "core/state/events.h"

namespace screens::entry {

TruceWarning::TruceWarning(Screen& hub)
    : ConfirmBox({.confirm = [this] { OutSIsPressed(); },
                  .cancel = [this] { OutXIsPressed(); },
                  .frame_at = {0, 50},
                  .title_at = {0, 135},
                  .confirm_at = {-120, -25},
                  .close_at = Point{197, 143}}),
      hub_(hub) {
  const auto addLine = [this](std::string_view text, Color color, int y) {
    addSprite("Thing/bag_tou.png", {0, y});
    // The text is on layer 2 so that the red line stays above the strip on layer 1.
    addLabel(text, {.size = 17, .color = color}, {0, y, 2});
  };
  addSprite("Thing/warning_strip.png", {0, 55, 1});  // Red would not read on the bar alone.
  // Rounded down from seconds: 7384 gives 123 minutes, shown as 2 hours and 3 minutes.
  const int minutes = state::manor_xz_time / 60;
  addLine("主公,我军尚在休战中,是否强行出城?", kBlack, 85);
  addLine("(在休战中出城之后,休战状态会被取消!)", kRed, 55);
  addLine(fmt::format("休战剩余时间约为: {}小时{}分", minutes / 60, minutes % 60), kBlack, 25);
}

void TruceWarning::OutSIsPressed() {
  play(sound::kClick);
  remove();
  hub_.ask(request::GoOut{request::GoOut::Truce::GiveUp}, state::MainView8);
}

void TruceWarning::OutXIsPressed() {
  play(sound::kClick);
  remove();
}

}  // namespace screens::entry
