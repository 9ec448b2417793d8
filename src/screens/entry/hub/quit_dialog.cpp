/*
 * Asks for confirmation through a confirm box, then either ends the program or takes itself away.
 */
#include "screens/entry/hub/quit_dialog.h"

#include "core/build_settings.h"
#include "engine/director.h"
#include "host/methods.h"

namespace screens::entry {

QuitDialog::QuitDialog(Screen& hub)
    : ConfirmBox(
          {.confirm = SureIsPressed, .cancel = [this] { CancelIsPressed(); }, .panel = {.priority = -300}}),
      hub_(hub) {
  addSprite("Title/endgame.png", {0, 18});
}

void QuitDialog::SureIsPressed() {
  play(sound::kClick);
  // On these two channels the host is told to exit; elsewhere the engine ends itself.
  if (core::_TERRACE() == core::Channel::HostExits || core::_TERRACE() == core::Channel::HostSplash) {
    host::ExitMyGame();
  } else {
    director().end();
  }
}

void QuitDialog::CancelIsPressed() {
  // Staying waits for the hub to be idle, while leaving works even when it is busy.
  if (hub_.busy()) return;
  play(sound::kClick);
  remove();
}

}  // namespace screens::entry
