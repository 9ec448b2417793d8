// What every ball game shows: the ground, the ball, the ten generals and the time track. It covers the
// screen, keeps its own time and follows the finger by itself, without taking a touch from anything else.
#pragma once

#include <array>
#include <string>

#include "screens/common/toolkit.h"
#include "screens/events/duel/pitch.h"

namespace screens::events {

// The tick of a ball game, and of the screens that host one.
constexpr Seconds kBallTick = 0.015;

class Field : public Node {
 public:
  // Unrolls the opening scroll, after which the ball moves.
  void open();
  bool waiting() const { return phase_ == Phase::Waiting; }
  bool over() const { return phase_ == Phase::Over; }

 protected:
  using Team = std::array<std::string, kTeamSize>;  // pictures

  // The bars slide under the ground, which has windows for them.
  enum Layer { kBars, kGround, kMarks, kBall, kGenerals, kEffects };

  // Starts the game's music and the sound of the ball.
  Field(std::string_view ground, const Team& enemies);

  // A foot soldier stands in for an empty place.
  static std::string pictureOf(int general);
  static Team teamOf(std::span<const int, kTeamSize> generals);

  virtual void tick() = 0;
  // Shows and sounds what the ball met, and puts the generals where they now stand.
  void showFlight(const Flight& flight);
  void showClock(float x) { marker_.setX(x); }
  void finish();

  Pitch pitch_;

 private:
  enum class Phase { Waiting, Opening, Running, Over };

  void addTeam(const Team& team, int first);

  Claim onPress(const Touch& touch) override;
  void onMove(const Touch& touch) override { pitch_.drag(touch.at.x); }
  void onRelease(const Touch& /*touch*/) override { pitch_.release(); }
  void onCancel() override { pitch_.movedir = 0; }

  Phase phase_ = Phase::Waiting;
  EffectId loopeffect_;
  Sprite& marker_;
  Node& flames_;
  Sprite& ball_;
  std::array<Sprite*, kPieces> pieces_{};
};

}  // namespace screens::events
