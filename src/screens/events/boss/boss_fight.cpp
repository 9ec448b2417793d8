/*
 * Plays the boss match on the shared field, one tick at a time: move the ball and the formations,
 * draw them, then judge a goal. The two end flags are set in one tick or from outside and read at
 * the top of the next, so the last flight is still shown before on_end_ is called.
 */
#include "screens/events/boss/boss_fight.h"

#include "core/protocol/requests/events.h"
#include "core/send.h"
#include "core/state/events.h"
#include "core/tables/good.h"
#include "engine/particles.h"
#include "screens/events/duel/match.h"

namespace screens::events {
namespace {

constexpr int kCaptains = 15;
constexpr Point kBar{0, 744};
constexpr float kBarTravel = 412;

// The time track shows the whole event.
constexpr int kEventSeconds = 900;
constexpr float kClockStep = 0.0061F;

// Turns the seconds left into a place on the track, 4 units for every 10 seconds gone. With 600
// left, 300 are gone and the marker stands 120 past the start; values outside 0 to 900 are clamped
// to the ends.
float clockAt(int seconds_left) {
  const int distance = (kEventSeconds - std::clamp(seconds_left, 0, kEventSeconds)) * 4 / 10;
  return kClockStart + static_cast<float>(distance);
}

constexpr ParticleOptions kAura{.picture = "stars.png", .life = 0.07, .size_variance = 60, .trails = false};

}  // namespace

BossFight::BossFight(std::function<void(bool won)> on_end)
    : Field("Background/zhandou3.png", bossAndCaptains()),
      on_end_(std::move(on_end)),
      clock_(clockAt(state::boss_i_time)),
      bar_(addSprite("Thing/blood_full2.png", {kBar, kBars, anchor::kLeft})),
      hit_points_(addAtlas("", font::kPower, {255, 735, kMarks, anchor::kBottom})),
      aura_(add<Particles>({pitch_.generals[kEnemyLeader], kMarks}, kAura)) {
  addSprite("Thing/blood_empty2.png", {kBar, kBars - 1, anchor::kLeft});
  addLabel(core::Good(state::boss_i_enemy_hero).name(), {.size = 18}, {75, 758, kMarks, anchor::kBottomLeft});
  aura_.setScale(2);
  showClock(clock_);
  showHitPoints();
}

Field::Team BossFight::bossAndCaptains() {
  Team team;
  for (int i = 0; i < kTeamSize; ++i) {
    // The enemy's generals are numbered after the player's, so kTeamSize + i is this one's index
    // on the pitch.
    team[i] = kTeamSize + i == kEnemyLeader ? pictureOf(state::boss_i_enemy_hero)
                                            : fmt::format("Thing/boss{:03}.png", 1 + randomBelow(kCaptains));
  }
  return team;
}

void BossFight::showHitPoints() {
  hit_points_.setNumber(state::boss_i_s_hp);
  // The bar isn't scaled but slid to the left: at half the hit points it moves by 206 of its 412.
  bar_.setX(kBar.x - kBarTravel * (1 - core::fraction(state::boss_i_s_hp, state::boss_i_t_hp)));
}

void BossFight::tick() {
  showClock(clock_ += kClockStep);
  if (balllost_ || fightwon_) {
    finish();
    // If both flags are set, the lost ball decides and the fight counts as lost.
    return on_end_(!balllost_);
  }
  const Flight flight = pitch_.fly();
  pitch_.moveFormations();
  showFlight(flight);
  aura_.setPosition(pitch_.generals[kEnemyLeader]);
  if (flight.goal == Side::Enemy) hitBoss();
  balllost_ = flight.goal == Side::Self;
}

// The wound shows at once; the server's answer then says what is really left.
void BossFight::hitBoss() {
  // The count stops at 0: 300 left against an attack of 500 gives 0, not -200.
  state::boss_i_s_hp = std::max(0, core::saturatingSub(state::boss_i_s_hp, state::boss_i_self_att));
  showHitPoints();
  core::send(request::BossHitPoints{request::BossHitPoints::Action::Hit});
}

}  // namespace screens::events
