/*
 * Turns chosen item portions into their cost and gain, and works out what a level, a star or a
 * skill needs. Most sums run in 64 bits and are narrowed at the end.
 */
#include "core/rules/growth.h"

#include "core/checked.h"

namespace core {
namespace {

constexpr int kDearStarsFrom = 4;

// Any other grade value counts as common, so the experience lookup gets one of three grades.
Grade known(Grade grade) { return grade == Grade::Famous || grade == Grade::Fine ? grade : Grade::Common; }

int weighted(const Portions& portions, const std::array<int, 4>& weights) {
  int64_t sum = 0;
  for (size_t i = 0; i < portions.size(); ++i) sum += int64_t{portions[i]} * weights[i];
  return saturate(sum);
}

}  // namespace

int itemCount(const Portions& portions) { return weighted(portions, {1, 1, 1, 1}); }
int feedingRations(const Portions& portions) {
  // Weights left out are zero, so only the first two portions count.
  return weighted(portions, {kRationsPerItem, kRationsPerItem});
}
int loyaltyGain(const Portions& portions) { return weighted(portions, kLoyaltyOfItem); }

ValueRange experienceGain(const Portions& portions) {
  const auto& [small, large] = kExperienceOfItem;
  return {weighted(portions, {small.min, large.min}), weighted(portions, {small.max, large.max})};
}

int experienceToNextLevel(Grade grade, int level, int experience) {
  return saturatingSub(unitExperienceNeeded(known(grade), level), experience);
}

std::array<int, 2> itemsToTopLevel(Grade grade, int level, int experience) {
  if (level >= kTopLevel) return {};
  int64_t lacking = -int64_t{experience};
  // A negative level counts as 0; experience already gained was subtracted beforehand.
  for (int i = std::max(level, 0); i < kTopLevel; ++i) lacking += unitExperienceNeeded(known(grade), i);
  const auto needed = [lacking](ValueRange gain) {
    // Uses the middle of the gain range, rounds down and adds one: 95 lacking at 10 an item gives
    // 10.
    return saturate(lacking / ((gain.min + gain.max) / 2) + 1);
  };
  return {needed(kExperienceOfItem[0]), needed(kExperienceOfItem[1])};
}

int stonesForStar(Grade grade, int stars) {
  const int stones = grade == Grade::Famous ? 30 : grade == Grade::Fine ? 20 : 15;
  // From four stars the price triples, for a famous grade from 30 to 90.
  return stars >= kDearStarsFrom ? 3 * stones : stones;
}

bool affordsStar(Grade grade, int stars, int stones, int souls) {
  return int64_t{kStonesPerSoul} * souls + stones >= stonesForStar(grade, stars);
}

int booksToRaise(int level) {
  switch (level) {
    case 1: return 5;
    case 8: return 160;
    case 9: return 200;
    // Level 2 takes 30 and level 7 takes 130; the cases above depart from this formula.
    default: return saturate(int64_t{20} * level - 10);
  }
}

SkillGroup starSkills(Kind kind, int subKind) {
  // Generals use group 0 and ignore the sub-kind.
  return at(kSkillGroups, kind == Kind::General ? 0 : subKind);
}

}  // namespace core
