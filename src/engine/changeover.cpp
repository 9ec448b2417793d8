/*
 * Shows one scene giving way to another within a fraction of a second. While time remains, the
 * share of it that has passed, from 0 towards 1, sets how much of a still picture of the old scene
 * is laid under or over the next one, which is drawn live each frame. Once time is up, the next
 * scene is drawn alone.
 */
#include "engine/changeover.h"

#include <cmath>

namespace engine {
namespace {

Seconds durationOf(Transition transition) {
  if (transition == Transition::None) return 0;
  return transition == Transition::Fade || transition == Transition::FadingTiles ? 0.3 : 0.2;
}

}  // namespace

void drawScene(Device& device, Scene& scene, Point shift) {
  const Rect area = Rect{shift, kDesignSize}.within(kWholeScreen);
  device.clip(kWholeScreen);
  device.fill(area, {kBlack});
  scene.draw(device, {Transform::moved(shift), area});
  device.clip(kWholeScreen);
}

// Without an old scene the transition becomes None, which is finished at once, so beyond that
// check draw has a scene to capture and a length other than 0 to divide by. The test reads old_,
// already set because it is declared before transition_.
Changeover::Changeover(std::unique_ptr<Scene> old, Transition transition)
    : old_(std::move(old)), transition_(old_ ? transition : Transition::None) {}

bool Changeover::finished() const { return passed_ + kInstant >= durationOf(transition_); }

void Changeover::draw(Device& device, Scene& next) {
  if (finished()) return drawScene(device, next);
  // Taken once and reused; after dropPicture it is taken again from old_.
  if (!picture_) picture_ = device.capture([&] { drawScene(device, *old_); });

  const auto share = static_cast<float>(passed_ / durationOf(transition_));
  if (transition_ == Transition::FromLeft) return moveIn(device, next, {-kDesignSize.width, 0}, share);
  if (transition_ == Transition::FromTop) return moveIn(device, next, {0, kDesignSize.height}, share);
  if (transition_ == Transition::FromBottom) return moveIn(device, next, {0, -kDesignSize.height}, share);

  drawScene(device, next);
  if (transition_ == Transition::PageTurn) return turnPage(device, share);
  if (transition_ == Transition::FadingTiles) return fadeTiles(device, share);
  // The scenes swap at share 0.5, when the black is opaque and hides the jump; at 0.25 it is half
  // opaque over the old picture.
  if (share < 0.5F) drawOld(device, kWholeScreen);
  device.fill(kWholeScreen, {kBlack, 1 - std::abs(2 * share - 1)});
}

void Changeover::drawBefore(Device& device) {
  if (!old_) return device.fill(kWholeScreen, {kBlack});
  drawScene(device, *old_);
}

void Changeover::drawOld(Device& device, const Rect& part) const {
  if (!picture_) return;
  device.draw(*picture_, Transform::toPixels(picture_->pixels()).bounds(part), part, {}, {});
}

void Changeover::moveIn(Device& device, Scene& next, Point from, float share) const {
  device.clip(kWholeScreen);
  drawOld(device, kWholeScreen);
  // The square slows the arrival: at share 0.5 a quarter of the way is left.
  drawScene(device, next, from * ((1 - share) * (1 - share)));
}

// The old page folds over to the left, showing its paper back and casting a shadow.
void Changeover::turnPage(Device& device, float share) const {
  constexpr Color kPaper{238, 226, 196};
  constexpr float kShadowBand = 12;
  const float fold = kDesignSize.width * (1 - share);
  // At share 0.25 the fold stands at three quarters of the width and the paper covers the quarter
  // to its left. Past the middle, the paper is cut off at the left edge.
  const float back = std::min(fold, kDesignSize.width - fold);
  drawOld(device, {{}, {fold, kDesignSize.height}});
  for (const float bands : {1.0F, 2.0F, 3.0F}) {
    const float reach = bands * kShadowBand;
    device.fill({{fold - back - reach, 0}, {back + 2 * reach, kDesignSize.height}}, {kBlack, 0.12F});
  }
  device.fill({{fold - back, 0}, {back, kDesignSize.height}}, {kPaper});
}

// The tiles shrink away in a wave from the bottom left to the top right.
void Changeover::fadeTiles(Device& device, float share) const {
  constexpr float kTile = 40;
  constexpr float kWave = 400;
  const float front = share * (kDesignSize.width + kDesignSize.height + kWave) - kWave;
  for (int row = 0; row < kDesignSize.height / kTile; ++row) {
    for (int column = 0; column < kDesignSize.width / kTile; ++column) {
      const Point corner = Point{column, row} * kTile;
      // A tile 200 ahead of the front is drawn 20 wide, centred in its place.
      const float side = kTile * std::clamp((corner.x + corner.y - front) / kWave, 0.0F, 1.0F);
      drawOld(device, {corner + Point{kTile - side, kTile - side} * 0.5F, {side, side}});
    }
  }
}

}  // namespace engine
