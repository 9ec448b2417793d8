/*
 * Derives the figures shown for generals and equipment: skill bonuses, experience needs, combat
 * value and skill counts. The results come from the arguments and constant tables alone.
 */
#include "core/rules/units.h"

#include "core/checked.h"

namespace core {
namespace {

// Looked up by the element's numeric value, so the order must follow the enum.
constexpr std::array<std::string_view, 5> kElementNames{"金", "水", "木", "火", "土"};
constexpr std::array<std::string_view, 7> addtype{"战斗点回复", "任务点回复", "令牌回复",    "军粮",
                                                  "经验",       "偷粮成功率", "抢俘虏成功率"};

// By grade: the rarer, the more experience a level takes.
constexpr std::array kExperienceDivisors{0, 3, 4, 5};

}  // namespace

int skillBonus(int skill, int level) { return saturatingMul(at(skill_add, skill), level); }

int unitExperienceNeeded(Grade grade, int level) {
  const int divisor = at(kExperienceDivisors, static_cast<int>(grade));
  if (divisor == 0) return 0;
  // (level + 1)³ - level³
  const int step = toInt(3.0 * level * (level + 1.0) + 1);
  return step / divisor + 1;
}

int experienceFill(Grade grade, int level, int experience) {
  // Nothing follows the top level, so the bar is full whatever the experience.
  if (level == kTopLevel) return kExperienceTravel;
  return toInt(fraction(experience, unitExperienceNeeded(grade, level)) * kExperienceTravel);
}

int combatValue(ValueRange attack, ValueRange defence, int troops) {
  // Attack 100 to 200, defence 50 to 150 and 1000 troops give (250 + 1000) / 10 = 125.
  return saturate(((int64_t{attack.min} + attack.max + defence.min + defence.max) / 2 + troops) / 10);
}

SkillCount countSkills(const Good& general, Role role, const SkillFlags& in_force, int stars) {
  const int lines = static_cast<int>(general.skills(role).size());
  const int extra = hasStarSkill(role, stars) ? 1 : 0;
  // Flags past the general's own lines are not counted.
  const auto lit = std::ranges::count_if(firstOf(in_force, lines), [](uint8_t flag) { return flag != 0; });
  return {.in_force = static_cast<int>(lit) + extra, .total = lines + extra};
}

std::string_view elementName(Element element) { return at(kElementNames, static_cast<int>(element)); }
std::string_view bonusName(int kind) { return at(addtype, kind); }

}  // namespace core
