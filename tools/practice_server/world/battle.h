// A fight between two armies, and the record from which the client replays it.
#pragma once

#include <array>
#include <optional>

#include "core/state/conquest.h"
#include "core/state/events.h"
#include "practice_server/session.h"

namespace practice {

// Each array holds the attacker's values, then the defender's.
struct Battle {
  bool won = false;
  std::array<int, 2> troops{};
  std::array<int, 2> troopsLeft{};  // the loser's are 0
  std::array<int, 2 * Army::kSeats> power{};
  std::array<int, 2 * Army::kSeats> skills{};  // -1 for none
  std::array<int, 2 * Army::kSeats> stars{};
  std::array<int, Army::kSeats> enemyGenerals{};
  std::array<int, Army::kSeats> enemyStars{};
};

// The stronger side wins, give or take some luck, unless `won` says who does.
Battle fight(const Army& own, const Army& enemy, Dice& dice, std::optional<bool> won = {});

// An attack camp of five, about as strong as this army's.
Army raiseBandits(World& world, const Army& against);

// The attack camp's shares in a fight that the client stages itself.
std::array<int, Army::kCampSeats> attackPowers(const Army& army);

// Whichever record the reply has room for: a conquest's or the mountain's.
void fillBattle(auto& reply, const Battle& battle) {
  fill<state::figd_troops>(reply, battle.troops);
  fill<state::figd_troops_l>(reply, battle.troopsLeft);
  fill<state::figd_power>(reply, battle.power);
  fill<state::use_skill>(reply, battle.skills);
  fill<state::figd_slv>(reply, battle.stars);
  fill<state::figd_hero_id>(reply, battle.enemyGenerals);
  fill<state::figd_hero_slv>(reply, battle.enemyStars);

  fill<state::mount_t_troops>(reply, battle.troops);
  fill<state::mount_troops>(reply, battle.troopsLeft);
  fill<state::mount_pow>(reply, battle.power);
  fill<state::mount_skill>(reply, battle.skills);
  fill<state::mount_hero_id>(reply, battle.enemyGenerals);
}

// The two sides of a ball duel. Whatever the lord's strength, a handful of goals decides, so that his play
// does.
void fillDuel(auto& reply, const Lord& lord, const Army& enemy) {
  constexpr int kLeastTroops = 1000;
  constexpr int kDefence = 2000;
  const int troops = std::max(kLeastTroops, lord.army.troops());
  for (int i = 0; i < Army::kCampSeats; ++i)
    reply.template set<state::sports_enemy_hero>(i, enemy.seats[i].general);
  fill<state::sports_self_troops>(reply, troops);
  fill<state::sports_self_att>(reply, troops / 7);
  fill<state::sports_self_def>(reply, kDefence);
  fill<state::sports_enemy_troops>(reply, troops / 100 * lord.world.dice.between(85, 110));
  fill<state::sports_enemy_att>(reply, troops / 8);
  fill<state::sports_enemy_def>(reply, kDefence);
}

}  // namespace practice
