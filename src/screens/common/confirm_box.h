// The dialog that asks before something is done. Its owner adds the question, and closes it.
#pragma once

#include <optional>

#include "screens/common/panel.h"

namespace screens {

struct ConfirmOptions {
  Callback confirm;
  Callback cancel;  // also called by the close button
  std::string_view confirm_caption = "Button/queding.png";
  std::string_view cancel_caption = "Button/fanhui.png";
  std::string_view title = "Title/caozuoqueren.png";
  // Offsets from the centre of the screen. The cancel button mirrors the confirm button.
  Point frame_at{0, 0};
  Point title_at{0, 86};
  Point confirm_at{-116, -76};
  std::optional<Point> close_at = Point{194, 92};
  PanelOptions panel;
};

class ConfirmBox : public Panel {
 public:
  explicit ConfirmBox(const ConfirmOptions& options);
};

}  // namespace screens
