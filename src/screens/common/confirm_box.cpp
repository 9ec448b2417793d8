/*
 * Builds a confirmation dialog from its options: frame, title, two mirrored buttons and, unless
 * close_at is empty, a close button that does the same as cancelling.
 */
#include "screens/common/confirm_box.h"

namespace screens {

ConfirmBox::ConfirmBox(const ConfirmOptions& options) : Panel(options.panel) {
  addSprite("Background/dialogbox440238.png", options.frame_at);
  addSprite(options.title, options.title_at);
  addDialogButton(*this, options.confirm_caption, options.confirm_at, options.confirm);
  addDialogButton(*this, options.cancel_caption, {-options.confirm_at.x, options.confirm_at.y},
                  options.cancel);
  if (options.close_at) addCloseButton(*this, *options.close_at, options.cancel);
}

}  // namespace screens
