// The ball and the two formations of every ball game: plain rules, in layout coordinates, a tick at a time.
#pragma once

#include <array>
#include <bitset>
#include <optional>

#include "engine/geometry.h"
#include "engine/random.h"

namespace screens::events {

enum class Side { Self, Enemy };

constexpr Side opposite(Side side) { return side == Side::Self ? Side::Enemy : Side::Self; }

// Something that each side has one of.
template <class T>
struct BySide {
  T self;
  T enemy;

  constexpr T& operator[](Side side) { return side == Side::Self ? self : enemy; }
  constexpr const T& operator[](Side side) const { return side == Side::Self ? self : enemy; }
};

// The player's generals come first, then the opponent's.
constexpr int kTeamSize = 5;
constexpr int kPieces = 2 * kTeamSize;
constexpr int kEnemyLeader = 6;  // the middle of the back row, who follows the ball

// What the ball met in one tick.
struct Flight {
  engine::Point from;
  engine::Point to;
  std::optional<Side> goal;  // the side whose line it is beyond
  bool wall = false;
  bool touched = false;         // came near a general, even if out of his reach
  std::bitset<kPieces> kicked;  // those who sent it on
};

struct Pitch {
  static constexpr BySide<float> kUsualSpeed{.self = 2, .enemy = 1};

  // Serves upwards and to the right.
  explicit Pitch(engine::Random& random);

  Flight fly();
  void moveFormations();

  // The side that the ball is flying away from.
  Side owner() const { return heading.y < 0 ? Side::Enemy : Side::Self; }

  // The player's formation keeps moving the way that the finger last went, until it is lifted.
  void press(float x);
  void drag(float x);
  void release();

  engine::Point ball{240, 365};
  engine::Point heading;  // not normalised: a slanting serve is slower
  std::array<engine::Point, kPieces> generals{{{100, 100},
                                               {240, 100},
                                               {380, 100},
                                               {170, 240},
                                               {310, 240},
                                               {100, 630},
                                               {240, 630},
                                               {380, 630},
                                               {170, 490},
                                               {310, 490}}};
  BySide<float> speed = kUsualSpeed;
  float selfreach = 23;
  float movedir = 0;
  float lasttouchx = 0;

 private:
  void meetGenerals(Flight& flight);
  float enemyDirection() const;
  void moveFormation(Side side);
};

constexpr float distanceSquared(engine::Point a, engine::Point b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

}  // namespace screens::events
