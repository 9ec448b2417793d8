// How a lord's counters refill and his level rises. Nothing here touches the game state.
#pragma once

namespace core {

constexpr int kMostTokens = 6;
constexpr int kMostStamina = 10;
int mostEnergy(int level);

// To reach the next level.
int experienceNeeded(int level);

// The seconds that one point takes. They shrink with the level, to 0 and below at the very highest.
int tokenPeriod(int level);
int taskPeriod(int level);
int battlePeriod(int level);

struct RefillTimes {
  int next;  // seconds to the next point; 0 without a period
  int full;  // seconds to the last
};

// From the seconds that the server counts until the counter is full. Each percent of bonus saves half a
// percent.
RefillTimes refillTimes(int seconds, int period, int bonus);

// The reported level when it lies within two of the current one; otherwise one level more.
int levelAfterLevelUp(int current, int reported);

}  // namespace core
