/*
 * Draws toasts into an offscreen picture and judges them by the brightness of single pixels. A
 * toast goes through the installed host to the director's overlay, which is drawn over white after
 * the steps have run. A red value of 255 therefore means that nothing covers the point.
 */
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/sdl/renderer.h"
#include "engine/settings.h"
#include "host/desktop_host.h"
#include "host/methods.h"
#include "support/scratch_folder.h"

namespace host {
namespace {

using namespace engine;

// Toasts over a white screen, in a window that is no whole multiple of the design.
class Toasts : public testing::Test {
 protected:
  void SetUp() override { install(&host_); }
  void TearDown() override { install(nullptr); }

  void run(int steps) {
    for (int step = 0; step < steps; ++step) director_.step();
    renderer_->fill(kWholeScreen, {kWhite});
    director_.overlay().draw(*renderer_);
  }
  int brightness(Point at) { return renderer_->pixelAt(flipped(at)).r; }

  // The order matters: later members hold references to or are built from earlier ones, and
  // destruction runs backwards.
  support::ScratchFolder home_;
  Files files_{home_ / "resources", home_.path()};
  Settings settings_{home_ / "settings.json"};
  std::unique_ptr<sdl::Renderer> renderer_ = sdl::offscreenRenderer({606, 1010});
  std::unique_ptr<Audio> audio_ = silentAudio(files_);
  Director director_{{files_, settings_, *renderer_, *audio_}};
  DesktopHost host_{{}};
};

TEST_F(Toasts, AShortOneFadesInOnASmallStripAndLeavesNothingBehind) {
  constexpr Point kOnTheStrip{240, 340};
  showToast("元宝不足!");
  run(3);
  const int fading = brightness(kOnTheStrip);
  run(30);
  EXPECT_LT(fading, 255);
  // After 33 steps in all the strip must be clearly darker than after 3, which shows that it fades
  // in.
  EXPECT_LT(brightness(kOnTheStrip), fading - 50);
  EXPECT_EQ(brightness({140, 354}), 255);
  run(120);
  EXPECT_EQ(brightness(kOnTheStrip), 255);
}

TEST_F(Toasts, ALongOneWrapsOnAnEvenRoundedStrip) {
  showToast("如果充值成功,元宝将在稍后到账,请在消息中查收,如有疑问请稍后再试");
  run(30);
  const int ink = brightness({37, 354});
  EXPECT_LT(ink, 80);
  // Half steps go down a column of bare strip, so that a gap or a doubled overlap between its
  // parts would show as another brightness.
  for (float y = 338; y < 396; y += 0.5f) EXPECT_EQ(brightness({37, y}), ink) << y;
  EXPECT_EQ(brightness({21, 337}), 255);  // the corner
  EXPECT_EQ(brightness({15, 354}), 255);
}

}  // namespace
}  // namespace host
