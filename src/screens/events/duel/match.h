// The rules of a duel on a pitch: the clock, the troops and the power-ups. No nodes, and no game state.
#pragma once

#include <optional>

#include "screens/events/duel/pitch.h"

namespace screens::events {

// The clock is where its marker stands on the time track.
constexpr float kClockStart = 78;

struct Combatant {
  int attack = 0;
  int defence = 0;
  int troops = 0;
};

// What is left to a side after the ball has crossed its line.
int troopsAfterHit(const Combatant& hit, const Combatant& attacker);

// It serves whoever owns the ball that touches it.
struct PowerUp {
  enum class Kind { Reinforce, Bomb, SlowOther, Hasten, Swerve, Leap, Backfire };
  static constexpr int kKinds = 7;

  Kind kind;
  engine::Point at;
};

// What happened in one tick.
struct Tick {
  struct Pickup {
    PowerUp what;
    Side owner;
  };

  bool warning = false;        // time is running out
  std::optional<Side> winner;  // if there is one, nothing else has moved
  Flight flight;
  std::optional<PowerUp> placed;
  std::optional<Pickup> taken;
};

class Match {
 public:
  Match(Pitch& pitch, const BySide<Combatant>& sides, engine::Random& random);

  Tick tick();

  // A change of speed lasts, and no power-up is placed, until this is called.
  void restoreSpeeds();
  bool speedsChanged() const { return speeds_changed_; }
  void place(const PowerUp& power_up) { lying_ = power_up; }

  float clock() const { return clock_; }
  int troops(Side side) const { return sides_[side].troops; }
  // From 0 to 1.
  float shareLost(Side side) const;

 private:
  bool runClock();
  void runPowerUps(Tick& tick);
  void apply(PowerUp::Kind kind, Side owner);
  void swerve();

  Pitch& pitch_;
  engine::Random& random_;
  BySide<Combatant> sides_;
  BySide<int> start_troops_;
  float clock_ = kClockStart;
  int warncount_ = 3;
  std::optional<PowerUp> lying_;
  bool speeds_changed_ = false;
};

}  // namespace screens::events
