// What it costs to raise a general, a piece of equipment or a skill, and to compose an item.
// Any numbers may be given.
#pragma once

#include <array>
#include <cstdint>

#include "core/rules/units.h"
#include "core/tables/items.h"

namespace core {

// How many of each material, from the weakest. Experience has only the first two.
using Portions = std::array<int32_t, 4>;

constexpr std::array<ValueRange, 2> kExperienceOfItem{{{120, 150}, {2500, 3200}}};
constexpr std::array<int, 4> kLoyaltyOfItem{2, 5, 10, 20};
constexpr int kRationsPerItem = 300;
// What one of its own souls is worth towards a star.
constexpr int kStonesPerSoul = 30;

int itemCount(const Portions& portions);
int feedingRations(const Portions& portions);
ValueRange experienceGain(const Portions& portions);
int loyaltyGain(const Portions& portions);

// In these, a grade that has no name counts as the lowest.
int experienceToNextLevel(Grade grade, int level, int experience);
// How many small items, or else how many large ones, should reach the top level.
std::array<int, 2> itemsToTopLevel(Grade grade, int level, int experience);
int stonesForStar(Grade grade, int stars);
bool affordsStar(Grade grade, int stars, int stones, int souls);

constexpr int kTopSkillLevel = 10;
int booksToRaise(int level);

struct SkillGroup {
  int first = 0;
  int count = 0;
};

// The generals' skills, then those of each slot of equipment.
constexpr std::array<SkillGroup, 5> kSkillGroups{{{0, 34}, {34, 3}, {37, 3}, {40, 3}, {43, 3}}};
// Those from which a fifth star draws.
SkillGroup starSkills(Kind kind, int subKind);

// By recipe: the shards that it takes, and the row of the item that it gives.
constexpr int kRecipes = 13;
constexpr std::array<int, kRecipes> com_neednum{6, 8, 8, 10, 10, 6, 6, 6, 6, 6, 6, 6, 6};
constexpr std::array<int, kRecipes> composeresult{7, 8, 9, 25, 26, 13, 14, 15, 16, 17, 18, 19, 20};

}  // namespace core
