// The figures of a general or a piece of equipment that follow from others. Any numbers may be given.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/tables/good.h"

namespace core {

constexpr int kTopLevel = 50;
constexpr int kTopLoyalty = 100;  // and spirit
constexpr int kTopStars = 5;

// The lord's levels at which the five seats of the defence camp open.
constexpr std::array<int, 5> open_def{20, 80, 150, 280, 480};

// Per cent for each level of a skill.
constexpr std::array<int, Skill::kCount> skill_add{2, 6, 7, 3, 3, 3, 3, 3, 3, 3, 3, 3,  6, 7, 3, 3,
                                                   3, 3, 3, 3, 3, 3, 3, 6, 7, 3, 3, 3,  3, 3, 3, 3,
                                                   3, 3, 5, 5, 5, 5, 5, 5, 3, 2, 1, 10, 8, 5};
int skillBonus(int skill, int level);

// From this level to the next; 0 for an unknown grade.
int unitExperienceNeeded(Grade grade, int level);

// How far the experience bar has slid, from 0 to `kExperienceTravel`.
constexpr int kExperienceTravel = 36;
int experienceFill(Grade grade, int level, int experience);

struct ValueRange {
  int min = 0;
  int max = 0;
};

int combatValue(ValueRange attack, ValueRange defence, int troops);

// Which of a general's three deputy seats are open.
constexpr std::array<bool, 3> openDeputySeats(int level, int loyalty, int stars) {
  return {level == kTopLevel, loyalty == kTopLoyalty, stars == kTopStars};
}

// One flag for each skill line.
using SkillFlags = std::array<uint8_t, 5>;

struct SkillCount {
  int in_force = 0;
  int total = 0;
};

// A main general of five stars has one skill more, which is always in force.
constexpr bool hasStarSkill(Role role, int stars) { return role == Role::Main && stars == kTopStars; }
SkillCount countSkills(const Good& general, Role role, const SkillFlags& in_force, int stars);

// UTF-8; empty for a value that has no name.
std::string_view elementName(Element element);
std::string_view bonusName(int kind);

}  // namespace core
