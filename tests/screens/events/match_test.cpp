/*
 * Tests the duel's rules without a screen: how the ball flies and bounces, how formations move,
 * what a hit costs, and how clock and power-ups act. The pitch holds ball and generals, and a
 * match built on it adds troops and time, so tests set the pitch directly and then step one or the
 * other.
 */
#include "screens/events/duel/match.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace screens::events {
namespace {

using engine::Point;
using Kind = PowerUp::Kind;

constexpr Point kUp{0, 1};
constexpr Point kDown{0, -1};

struct BallGame : testing::Test {
  // So that its next step ends there.
  void aim(Point at, Point heading) {
    pitch.heading = heading;
    // A step is 8 times the heading: for {258, 124} and downwards the ball starts at {258, 132}.
    pitch.ball = at - heading * 8;
  }

  // Declared before the pitch, which is built with it. The fixed seed makes each run alike.
  engine::Random random{1};
  Pitch pitch{random};
};

TEST_F(BallGame, GeneralsReturnTheBallOrPassItOn) {
  // A ball leaves along the line from the general's centre: {258, 124} is {18, 24} from {240,
  // 100}, 30 away, which gives {0.6, 0.8}. From behind or on the centre itself it goes straight
  // ahead. At a distance of 36 the own general misses, but an opponent still reaches it.
  const struct {
    const char* what;
    Point at, heading, after;
  } cases[] = {
      {"off his shoulder", {258, 124}, kDown, {0.6, 0.8}},
      {"off an opponent", {222, 606}, kUp, {-0.6, -0.8}},
      {"from behind", {250, 90}, {0.5, 0.5}, kUp},
      {"from behind an opponent", {250, 640}, {0.5, -0.5}, kDown},
      {"on his very centre", {240, 100}, kDown, kUp},
      {"on an opponent's", {240, 630}, kUp, kDown},
      {"out of his reach", {240, 136}, kDown, kDown},
      {"within an opponent's", {240, 594}, kUp, kDown},
      {"off the wall", {470, 365}, {0.5, 0.5}, {-0.5, 0.5}},
      {"off the own line", {30, 10}, {0.5, -0.5}, {0.5, 0.5}},
  };
  for (const auto& each : cases) {
    aim(each.at, each.heading);
    pitch.fly();
    EXPECT_FLOAT_EQ(pitch.heading.x, each.after.x) << each.what;
    EXPECT_FLOAT_EQ(pitch.heading.y, each.after.y) << each.what;
  }

  // At a distance of 37 he would miss without these releases.
  for (int i = 0; i < 5; ++i) pitch.release();
  aim({240, 137}, kDown);
  EXPECT_TRUE(pitch.fly().kicked[1]) << "lifting the finger lengthens the reach";
}

TEST_F(BallGame, FormationsMoveAsBlocksWithinTheirBounds) {
  pitch.heading = {0.5, 0.5};
  pitch.press(200);
  // One point to the left is enough to set the formation going. It halts as a block when its
  // leftmost general reaches 32.
  pitch.drag(199);
  for (int i = 0; i < 100; ++i) pitch.moveFormations();
  EXPECT_EQ(pitch.generals[0].x, 32);
  EXPECT_EQ(pitch.generals[4].x, 242);
  EXPECT_EQ(pitch.generals[5].x, 172);

  pitch.heading = kDown;
  pitch.drag(300);
  pitch.release();
  for (int i = 0; i < 100; ++i) pitch.moveFormations();
  // Once released, the own formation stays, although the last drag pointed right.
  EXPECT_EQ(pitch.generals[0].x, 32);
  EXPECT_EQ(pitch.generals[kEnemyLeader].x, 240);
}

TEST_F(BallGame, AHitIsSoftenedByDefenceAndTakesAnyNumbers) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // The defence takes about half of the 301, leaving a loss of 151.
  EXPECT_EQ(troopsAfterHit({.defence = 20000, .troops = 1000}, {.attack = 301}), 849);
  EXPECT_EQ(troopsAfterHit({.troops = 100}, {.attack = 300}), 0);
  EXPECT_EQ(troopsAfterHit({.defence = -20000, .troops = 100}, {.attack = 300}), 0);
  // A negative attack must neither overflow nor raise the troops above the largest int.
  EXPECT_EQ(troopsAfterHit({.troops = kMost}, {.attack = -kMost}), kMost);
}

TEST_F(BallGame, TheClockWarnsThriceAndATieIsLost) {
  // Neither side has any attack, so the troops stay equal and only the clock can end the match.
  Match match(pitch, {{.troops = 2}, {.troops = 2}}, random);
  std::vector<int> warnings;
  int ticks = 0;
  Tick tick;
  for (; !tick.winner; ++ticks) {
    tick = match.tick();
    if (tick.warning) warnings.push_back(static_cast<int>(match.clock()));
    if (tick.placed) {
      EXPECT_THAT(match.clock(), testing::AllOf(testing::Gt(95), testing::Lt(400)));
    }
  }
  EXPECT_NEAR(ticks, 3000, 2);
  EXPECT_THAT(warnings, testing::ElementsAre(385, 390, 393));
  EXPECT_EQ(tick.winner, Side::Enemy);
}

TEST_F(BallGame, PowerUpsServeTheOwnerOfTheBall) {
  Match match(pitch, {{.attack = 300, .troops = 900}, {.troops = 900}}, random);
  // Lets the ball meet the power-up in the middle of the pitch. Its heading decides who gets it:
  // upwards it is ours, downwards the enemy's.
  const auto take = [&](Kind kind, Point heading) {
    match.place({kind, {240, 365}});
    aim({240, 365}, heading);
    EXPECT_TRUE(match.tick().taken);
    return std::pair(match.troops(Side::Self), match.troops(Side::Enemy));
  };
  EXPECT_EQ(take(Kind::Bomb, kUp), std::pair(900, 600));
  // Backfire turns the own attack of 300 on its taker, from 900 to 600.
  EXPECT_EQ(take(Kind::Backfire, kUp), std::pair(600, 600));
  EXPECT_EQ(take(Kind::Reinforce, kDown), std::pair(600, 700));

  take(Kind::SlowOther, kDown);
  EXPECT_EQ(pitch.speed.self, 0.2F);
  // Undoes the slowing, so that the next speeds are measured from the normal ones.
  match.restoreSpeeds();
  take(Kind::Hasten, kDown);
  EXPECT_EQ(std::pair(pitch.speed.self, pitch.speed.enemy), std::pair(2.0F, 4.0F));

  take(Kind::Leap, kUp);
  for (int i = 0; i < 6; ++i) match.tick();
  // From 700 one hit of 300 leaves 400.
  EXPECT_EQ(match.troops(Side::Enemy), 400) << "it leaps behind their back row, and scores";
}

}  // namespace
}  // namespace screens::events
