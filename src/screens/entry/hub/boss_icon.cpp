/*
 * Redraws the boss icon from state::boss_time, where -1 changes the picture and 0 the text.
 */
#include "screens/entry/hub/boss_icon.h"

#include "core/state/events.h"

namespace screens::entry {

void BossIcon::refresh() {
  icon_.setPicture(state::boss_time == -1 ? "Thing/bosscoin2.png" : "Thing/bosscoin.png");
  time_.setText(state::boss_time == 0 ? "击杀中" : core::timetext(state::boss_time));
}

}  // namespace screens::entry
