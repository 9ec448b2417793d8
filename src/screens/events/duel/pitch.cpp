/*
 * Moves the ball and both formations of a ball game by one tick at a time. fly() advances the ball
 * along its heading, then corrects the heading at goal lines, at walls and lastly at the generals,
 * whose kick replaces whatever the first two set. The formations steer by that same heading or by
 * the finger's last direction.
 */
#include "screens/events/duel/pitch.h"

#include <cmath>

namespace screens::events {
namespace {

constexpr float kBallStep = 8;
constexpr float kBallRadius = 12;
constexpr float kFullReach = 25;

constexpr float kLeftWall = 12;
constexpr float kRightWall = 468;
constexpr float kMiddle = 240;
constexpr BySide<float> kGoalLine{.self = 12, .enemy = 718};

// Where a formation's first general may stand.
constexpr float kLeftmost = 32;
constexpr float kRightmost = 172;

constexpr float sign(float value) { return value > 0 ? 1.0F : value < 0 ? -1.0F : 0.0F; }
constexpr float squared(float value) { return value * value; }

}  // namespace

Pitch::Pitch(engine::Random& random) {
  const auto slant = static_cast<float>(random.unit());
  // A slant of 0.5 serves along (0.5, 0.5). Above 0.9 hardly any climb would be left, so (0.3,
  // 0.7) is used.
  heading.x = slant > 0.9F ? 0.3F : slant;
  heading.y = 1 - heading.x;
}

Flight Pitch::fly() {
  Flight flight{.from = ball, .to = ball + heading * kBallStep};
  ball = flight.to;
  if (ball.y > kGoalLine.enemy || ball.y < kGoalLine.self) {
    flight.goal = ball.y > kGoalLine.enemy ? Side::Enemy : Side::Self;
    // The sign is set, not flipped, so a ball still beyond the line next tick keeps heading
    // inwards.
    heading.y = std::copysign(heading.y, flight.goal == Side::Enemy ? -1.0F : 1.0F);
  }
  if (ball.x > kRightWall || ball.x < kLeftWall) {
    flight.wall = true;
    heading.x = std::copysign(heading.x, kMiddle - ball.x);
  }
  meetGenerals(flight);
  return flight;
}

void Pitch::meetGenerals(Flight& flight) {
  for (int i = 0; i < kPieces; ++i) {
    const float distance = distanceSquared(ball, generals[i]);
    if (distance > squared(kFullReach + kBallRadius)) continue;
    flight.touched = true;
    const bool own = i < kTeamSize;
    // With a reach of 23 the player's general kicks within 35; between 35 and 37 the ball is only
    // touched.
    if (own && distance > squared(selfreach + kBallRadius)) return;

    flight.kicked.set(i);
    const engine::Point forwards{0, own ? 1 : -1};
    if (heading.y * forwards.y >= 0) {
      heading = forwards;  // a pass from behind is sent straight on
      continue;
    }
    const engine::Point away = ball - generals[i];
    const float length = std::sqrt(distance);
    // A ball exactly on the general has no direction away from him, and would divide by zero.
    heading = length > 0 ? engine::Point{away.x / length, away.y / length} : forwards;
    return;
  }
}

void Pitch::moveFormations() {
  moveFormation(Side::Enemy);
  moveFormation(Side::Self);
}

// They go with a ball that is coming, and back to the middle after one that is leaving.
float Pitch::enemyDirection() const {
  const float leader = generals[kEnemyLeader].x;
  if (heading.y <= 0) return sign(kMiddle - leader);
  return sign(heading.x != 0 ? heading.x : ball.x - leader);
}

void Pitch::moveFormation(Side side) {
  const int first = side == Side::Self ? 0 : kTeamSize;
  for (int i = first; i < first + kTeamSize; ++i) {
    const float x = generals[i].x + speed[side] * (side == Side::Self ? movedir : enemyDirection());
    // Only the first general is tested, before anyone has moved, so the formation stops whole and
    // keeps its spacing.
    if (i == first && (x < kLeftmost || x > kRightmost)) return;
    generals[i].x = x;
  }
}

void Pitch::press(float x) {
  lasttouchx = x;
  movedir = 0;
}

void Pitch::drag(float x) {
  movedir = sign(x - lasttouchx);
  lasttouchx = x;
}

void Pitch::release() {
  movedir = 0;
  if (selfreach < kFullReach) ++selfreach;
}

}  // namespace screens::events
