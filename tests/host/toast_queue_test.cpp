/*
 * Plays toast queues in steps of a sixtieth of a second and compares which texts showed, and for
 * how long. A helper advances a queue until it is empty, and the tests differ in what they push
 * beforehand.
 */
#include "host/toast_queue.h"

#include <gmock/gmock.h>

namespace host {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

constexpr float kStep = 1.0f / 60;

// Each toast in turn, with the seconds for which it showed.
std::vector<std::pair<std::string, float>> play(ToastQueue& toasts) {
  std::vector<std::pair<std::string, float>> shown;
  for (; !toasts.empty(); toasts.advance(kStep)) {
    // Strength 0 marks the start of a new toast. The first entry needs its own check, since play
    // may begin with a toast already showing.
    if (shown.empty() || toasts.strength() == 0) shown.emplace_back(toasts.text(), 0);
    shown.back().second += kStep;
  }
  return shown;
}

auto about(float seconds) { return FloatNear(seconds, 0.1f); }

TEST(ToastQueue, ToastsTakeTurnsAndARunOfEqualOnesIsOne) {
  ToastQueue toasts;
  for (const char* text : {"a", "a", "", "b", "b", "b"}) toasts.push(text);
  EXPECT_THAT(play(toasts), ElementsAre(Pair("a", about(2.15f)), Pair("b", about(2.15f))));
}

TEST(ToastQueue, ARepeatBringsAFadingToastBack) {
  ToastQueue toasts;
  toasts.push("a");
  // 125 steps are about 2.08 seconds, just short of the 2.15 that a lone toast lasts.
  for (int step = 0; step < 125; ++step) toasts.advance(kStep);
  EXPECT_LT(toasts.strength(), 1);
  toasts.push("a");
  EXPECT_THAT(play(toasts), ElementsAre(Pair("a", about(2.15f))));
}

TEST(ToastQueue, ALongQueueHurriesButLosesNothing) {
  ToastQueue toasts;
  for (const char* text : {"a", "b", "a", "c", "d"}) toasts.push(text);
  // The more toasts wait, the shorter the current one shows: 0.75 seconds with four behind it,
  // 1.15 with two.
  EXPECT_THAT(play(toasts),
              ElementsAre(Pair("a", about(0.75f)), Pair("b", about(0.8f)), Pair("a", about(1.15f)),
                          Pair("c", about(2.15f)), Pair("d", about(2.15f))));
}

}  // namespace
}  // namespace host
