// The fixed numbers of the city tasks and the bandit lairs. Nothing here touches the game state.
#pragma once

#include <array>

namespace core {

// A city has six tasks and a lair six steps. The last of each opens when the other five are full.
constexpr int kStages = 6;
constexpr int kFinalStage = kStages - 1;
using StageCounts = std::array<int, kStages>;

constexpr int kCities = 12;
constexpr StageCounts kTaskRepeats{30, 25, 20, 15, 10, 1};
constexpr int kTaskRations = 30;

int taskEnergy(int difficulty, int city, int task);
int taskExperience(int difficulty, int city, int task);
bool finalTaskOpen(const StageCounts& done);

constexpr int kLairs = 6;
constexpr std::array<int, kLairs> openlv{10, 20, 30, 50, 70, 100};
constexpr std::array<int, kLairs> kLairRefreshDays{3, 3, 4, 4, 6, 6};
constexpr std::array<StageCounts, kLairs> band_cishu{{
    {30, 14, 10, 7, 5, 1},
    {30, 14, 10, 7, 5, 1},
    {40, 20, 15, 10, 7, 1},
    {40, 20, 15, 10, 7, 1},
    {55, 28, 20, 14, 10, 1},
    {55, 28, 20, 14, 10, 1},
}};

// Each period has one free entry and one paid for.
enum class LairState { Spent, Free, FreeUnderWay, Paid, PaidUnderWay, Locked };

// Stands for a step's count once its reward has been claimed.
constexpr int kStepClaimed = 100;
constexpr int kMarchBonus = 150;
constexpr int kGranaryRations = 15000;

// In rations.
constexpr int marchCost(int lair) { return 10 * lair + 10; }
constexpr int reentryCost(int lair) { return 200 * openlv[lair]; }

bool leaderExposed(int lair, const StageCounts& done);
bool lairCleared(const StageCounts& done);

}  // namespace core
