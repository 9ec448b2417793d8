/*
 * Holds the rules of a duel without showing anything. Each tick() runs the clock, looks for a
 * winner, flies the ball, counts a hit, deals with power-ups and moves the formations, then
 * reports all this in a Tick. The pitch is shared with the field that draws it and must outlive
 * the match.
 */
#include "screens/events/duel/match.h"

#include <cmath>

#include "core/checked.h"

namespace screens::events {
namespace {

constexpr float kClockStep = 0.122F;
constexpr float kClockEnd = 444;
constexpr int kWarningsBefore = 394;

constexpr float kFirstPowerUp = 95;
constexpr float kLastPowerUp = 400;
constexpr double kPowerUpChance = 0.1;
constexpr float kPickupRadius = 35;

constexpr float kSlowSpeed = 0.2F;
constexpr float kFastSpeed = 4;
constexpr BySide<float> kLeapTo{.self = 675, .enemy = 55};  // behind the other side's back row

}  // namespace

// Defence weakens the blow: at 20000 the factor is 100 / (100 + 100) = 0.5, so an attack of 800
// takes 400 from 1000 troops and leaves 600. At 0 the attack counts in full.
int troopsAfterHit(const Combatant& hit, const Combatant& attacker) {
  const float factor = 100 / (static_cast<float>(hit.defence) * 0.01F * 0.5F + 100);
  return std::max(0,
                  core::toInt(static_cast<float>(hit.troops) - static_cast<float>(attacker.attack) * factor));
}

Match::Match(Pitch& pitch, const BySide<Combatant>& sides, engine::Random& random)
    : pitch_(pitch), random_(random), sides_(sides), start_troops_{sides.self.troops, sides.enemy.troops} {}

float Match::shareLost(Side side) const {
  return core::fraction(int64_t{start_troops_[side]} - troops(side), start_troops_[side]);
}

Tick Match::tick() {
  Tick tick{.warning = runClock()};
  // Troops that a hit brings to 0 are noticed on the next tick, so the caller still gets to show
  // that hit.
  if (clock_ > kClockEnd || sides_.self.troops <= 0 || sides_.enemy.troops <= 0) {
    // A tie goes to the enemy, for instance 500 against 500 when the time runs out.
    tick.winner = sides_.self.troops > sides_.enemy.troops ? Side::Self : Side::Enemy;
    return tick;
  }
  tick.flight = pitch_.fly();
  if (const std::optional<Side> hit = tick.flight.goal) {
    sides_[*hit].troops = troopsAfterHit(sides_[*hit], sides_[opposite(*hit)]);
  }
  runPowerUps(tick);
  pitch_.moveFormations();
  return tick;
}

// True when a warning is due. They come ever faster.
bool Match::runClock() {
  clock_ += kClockStep;
  // The square makes the gaps shrink: counts of 3, 2 and 1 fall due after 385, 390 and 393.
  if (warncount_ == 0 || clock_ <= static_cast<float>(kWarningsBefore - warncount_ * warncount_))
    return false;
  --warncount_;
  return true;
}

void Match::runPowerUps(Tick& tick) {
  // At most one power-up lies on the ground, and it stays until the ball comes within the radius.
  if (lying_) {
    if (distanceSquared(pitch_.ball, lying_->at) >= kPickupRadius * kPickupRadius) return;
    // Reported and applied before the reset, which would leave nothing to read.
    tick.taken = {*lying_, pitch_.owner()};
    apply(lying_->kind, pitch_.owner());
    lying_.reset();
  } else if (!speeds_changed_ && clock_ > kFirstPowerUp && clock_ < kLastPowerUp &&
             random_.unit() < kPowerUpChance) {
    const engine::Point at{25 + random_.below(430), 295 + random_.below(140)};
    place({PowerUp::Kind{random_.below(PowerUp::kKinds)}, at});
    tick.placed = lying_;
  }
}

void Match::apply(PowerUp::Kind kind, Side owner) {
  using enum PowerUp::Kind;
  int& own = sides_[owner].troops;
  int& other = sides_[opposite(owner)].troops;
  switch (kind) {
    // Closes a third of the gap to the starting number: from 600 of 900 to 700.
    case Reinforce: own += (start_troops_[owner] - own) / 3; break;
    // Whole division leaves at least one man, as 2 / 3 is 0, so a bomb alone cannot end the match.
    case Bomb: other -= other / 3; break;
    case SlowOther: pitch_.speed[opposite(owner)] = kSlowSpeed; break;
    case Hasten: pitch_.speed[owner] = kFastSpeed; break;
    case Swerve: swerve(); break;
    case Leap: pitch_.ball.y = kLeapTo[owner]; break;
    case Backfire: own -= own / 3; break;
  }
  // While this is set no power-up is placed; restoreSpeeds() clears it.
  speeds_changed_ = kind == SlowOther || kind == Hasten;
}

void Match::swerve() {
  engine::Point heading{random_.unit(), random_.unit()};
  if (random_.unit() < 0.5) heading.x = -heading.x;
  if (random_.unit() < 0.5) heading.y = -heading.y;
  // Keeps the size of x between 0.1 and 0.9, so the ball flies neither almost upright nor almost
  // wholly sideways: 0.95 becomes 0.8, and 0.05 becomes -0.8.
  if (heading.x > 0.9F) {
    heading.x = 0.8F;
  } else if (heading.x < -0.9F || std::abs(heading.x) < 0.1F) {
    heading.x = -0.8F;
  }
  pitch_.heading = heading;
}

void Match::restoreSpeeds() {
  pitch_.speed = Pitch::kUsualSpeed;
  speeds_changed_ = false;
}

}  // namespace screens::events
