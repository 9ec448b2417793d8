/*
 * Computes what a city task costs and yields from its difficulty, city and position, and compares
 * progress counts with the fixed targets of a city or lair.
 */
#include "core/rules/campaign.h"

#include <numeric>

#include "core/checked.h"

namespace core {
namespace {

int64_t sumOfFirst(int stages, const StageCounts& counts) {
  return std::accumulate(counts.begin(), counts.begin() + stages, int64_t{0});
}

}  // namespace

int taskEnergy(int difficulty, int city, int task) {
  return task == kFinalStage ? 1 : saturate(36 * int64_t{difficulty} + 3 * (city + task) + 6);
}

int taskExperience(int difficulty, int city, int task) {
  return saturate(180 * int64_t{difficulty} +
                  (task == kFinalStage ? 105 * city + 260 : 15 * (city + task) + 30));
}

// Only totals are compared: the first five tasks need 30 + 25 + 20 + 15 + 10 = 100.
bool finalTaskOpen(const StageCounts& done) {
  return sumOfFirst(kFinalStage, done) >= sumOfFirst(kFinalStage, kTaskRepeats);
}

bool leaderExposed(int lair, const StageCounts& done) {
  for (int step = 0; step < kFinalStage; ++step) {
    // Each step is checked by itself; a claimed one passes, since its 100 exceeds every target.
    if (done[step] < band_cishu[lair][step]) return false;
  }
  return true;
}

// Six claimed steps sum to 600, a test that relies on no count exceeding 100.
bool lairCleared(const StageCounts& done) { return sumOfFirst(kStages, done) == kStages * kStepClaimed; }

}  // namespace core
