// What a battle shows, turn by turn. The server has decided it already: a planner only works out the show.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.h"

namespace screens::battle {

// Places 0 to 4 are the lord's, at the bottom; place 5 + c faces place c.
constexpr int kColumns = 5;
constexpr int kPlaces = 2 * kColumns;
constexpr int kSkills = 34;

enum Side { kOwn, kEnemy };
constexpr Side sideOf(int place) { return place < kColumns ? kOwn : kEnemy; }
constexpr Side opposite(Side side) { return side == kOwn ? kEnemy : kOwn; }

// The portrait at each place. A place without one is not on the stage; one with `kNoGeneral` is an empty
// frame, which no blow reaches.
using Lineup = std::array<std::string, kPlaces>;
constexpr std::string_view kNoGeneral = "Handbook/empty.png";

struct Turn {
  enum class Move { Attack, Guard, Skill };

  int place = 0;
  Move move = Move::Attack;
  int skill = 0;
  std::optional<int> damage;     // to the other side's troops
  std::optional<Lineup> relief;  // takes the stage as this turn ends
};

enum class Ending { Victory, Defeat, Rout };

struct Plan {
  enum class Kind { Recorded, Staged };

  Kind kind = Kind::Recorded;
  std::array<int, 2> troops{};
  Lineup lineup;
  std::vector<Turn> turns;
  Ending ending = Ending::Victory;
  bool won = true;
};

// A battle as the server fought it. Each army is its attack camp, then its defence camp; each array of twenty
// is the lord's army, then the enemy's.
struct Record {
  std::array<int, kPlaces> own_generals{};
  std::array<int, kPlaces> enemy_generals{};
  std::array<int, 2> troops{};
  std::array<int, 2> troops_left{};
  std::array<int, 2 * kPlaces> power{};
  std::array<int, 2 * kPlaces> skills{};  // negative for a plain attack
};

// Shares each side's loss among its attackers, by their power.
Plan planRecorded(const Record& record);

// A fight with bandits, of which only the outcome is known.
struct Skirmish {
  std::array<int, kPlaces> own_generals{};
  int troops = 0;
  std::array<int, kColumns> power{};
  bool won = true;
  std::string_view leader;  // his portrait, if the bandits have one
};

// Makes up the bandits, their attacks and all losses.
Plan planStaged(const Skirmish& skirmish, engine::Random& random);

}  // namespace screens::battle
