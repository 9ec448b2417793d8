/*
 * Settles a fight between two armies in one go and fills the record for its replay. muster()
 * enters each side's troops, stars, skills and seat powers and returns its might; fight() compares
 * the two and works out the winner's losses. Opponents can come from raiseBandits(), which builds
 * an army to be passed in like any other.
 */
#include "practice_server/world/battle.h"

#include <algorithm>

namespace practice {
namespace {

constexpr int kGeneralSkills = 34;
constexpr int kSkillChance = 40;
constexpr int kSkillBonus = 20;

int seatPower(const Army& army, int seat) {
  const Strength strength = army.strength(army.seats[seat].general);
  return (seat < Army::kCampSeats ? strength.attack : strength.defence).mean();
}

// So that there is something to watch, a general without a skill of his own borrows one now and then.
int skillOf(const Unit& general, Dice& dice) {
  // The empty seat must be ruled out first, or it could borrow a skill too.
  if (general.id == 0) return -1;
  if (general.stars == Unit::kTopStars) return general.skill;
  return dice.percent(kSkillChance) ? dice.below(kGeneralSkills) : -1;
}

// Enters one side in the record, and gives its might.
double muster(Battle& battle, int side, const Army& army, Dice& dice) {
  battle.troops[side] = std::max(1, army.troops());
  // Starting from 1 keeps the might above zero for an empty army, since fight() divides by the
  // larger of the two.
  double might = 1;
  for (int seat = 0; seat < Army::kSeats; ++seat) {
    const Unit general = army.unit(army.seats[seat].general);
    const int slot = side * Army::kSeats + seat;
    battle.stars[slot] = general.stars;
    battle.skills[slot] = skillOf(general, dice);
    // A skill adds a fifth: a seat worth 500 is entered as 600.
    battle.power[slot] = seatPower(army, seat) * (100 + (battle.skills[slot] < 0 ? 0 : kSkillBonus)) / 100;
    might += battle.power[slot];
  }
  return might * dice.between(95, 105);
}

}  // namespace

Battle fight(const Army& own, const Army& enemy, Dice& dice, std::optional<bool> won) {
  Battle battle{.enemyGenerals = enemy.generalIds(), .enemyStars = enemy.generalStars()};
  const double ours = muster(battle, 0, own, dice);
  const double theirs = muster(battle, 1, enemy, dice);
  // A tie goes to the attacker. A result set by the caller replaces only this comparison; the
  // record is filled either way.
  battle.won = won.value_or(ours >= theirs);

  // The closer the match, the dearer the victory.
  const int winner = battle.won ? 0 : 1;
  // The loss is at most 80 per cent, whoever was stronger. Mights of 1000 and 500 give 0.4, so
  // 2000 troops end as 1200.
  const double lost = 0.8 * std::min(ours, theirs) / std::max(ours, theirs);
  battle.troopsLeft[winner] = battle.troops[winner] - static_cast<int>(battle.troops[winner] * lost);
  return battle;
}

Army raiseBandits(World& world, const Army& against) {
  Army bandits(world.catalogue);
  for (int seat = 0; seat < Army::kCampSeats; ++seat) {
    int32_t id = 0;
    do {
      id = world.draw(generals({}, core::Faction::Qun));
    } while (bandits.find(id));
    // Drawn again until the id is new, because an army holds one unit per id.
    bandits.seats[seat].general = id;
    const Unit leader = against.unit(against.leader());
    Unit& bandit = bandits.add(id);
    // If the other army's attack camp is empty, the leader is a unit of level 0, which is raised
    // to 1 here.
    bandit.level = std::max(1, leader.level);
    bandit.loyalty = leader.loyalty;
    bandit.post = leader.post;
  }
  return bandits;
}

std::array<int, Army::kCampSeats> attackPowers(const Army& army) {
  std::array<int, Army::kCampSeats> powers{};
  for (int seat = 0; seat < Army::kCampSeats; ++seat) powers[seat] = seatPower(army, seat);
  return powers;
}

}  // namespace practice
