/*
 * Plays the scroll's animation and calls back when it is over. `showOutcome` and `showDraw` build
 * on `showScroll` but leave its callback empty, and time theirs on the screen instead.
 */
#include "screens/common/result_scroll.h"

namespace screens {
namespace {

constexpr Place kOutcomePlace{240, 380, 50};
constexpr Seconds kOutcomeTime = 2;
constexpr int kDrawZ = 35;
constexpr Seconds kDrawTime = 3.1;

}  // namespace

Armature& showScroll(Node& screen, Scroll scroll, int z, Callback then) {
  Armature& armature = screen.addArmature("juanzhou", "", {kScreenCentre, z});
  // The enumerator's number is passed as text, so Victory plays "16" and renumbering would pick
  // another movement.
  armature.play(std::to_string(static_cast<int>(scroll)), std::move(then));
  armature.removeWhenDone();
  return armature;
}

void showOutcome(Node& screen, bool won, Callback then) {
  play(won ? sound::kVictory : sound::kDefeat);
  showScroll(screen, won ? Scroll::Victory : Scroll::Defeat, kOutcomePlace.z)
      .setPosition(kOutcomePlace.position);
  screen.after(kOutcomeTime, std::move(then));
}

void showDraw(Node& screen, Scroll draw, Callback then) {
  showScroll(screen, draw, kDrawZ);
  // The jingle starts while the capture is evaluated, that is at once; the handle kept there lets
  // the timer stop that very sound.
  screen.after(kDrawTime, [jingle = playLooped(sound::kDrawGeneral), then = std::move(then)] {
    audio().stopEffect(jingle);
    then();
  });
}

}  // namespace screens
