// What the lord has just won, and the words in which each place of the game tells him of it.
#pragma once

#include <cstdint>
#include <string>

namespace screens {

enum class RewardSource { DailyWheel, Shop, Interior, Holiday, MeritExchange, CityTask, Lair };

// Decides the card's values, sound and words.
enum class RewardKind { Unknown, General, Weapon, Armour, Mount, Jewel, Item };

struct Winnings {
  int32_t id = 0;
  RewardKind kind = RewardKind::Unknown;
  bool duplicate = false;  // he had it already, and gets its soul or pieces
  int pieces = 0;
};

// Never `Item`: only the reply can say that, since a soul has the id of what it is the soul of.
RewardKind rewardKindOf(int32_t id);

// From the game state, as that source's reply left it.
Winnings lastWinnings(RewardSource source);

std::string congratulation(RewardSource source, const Winnings& won);

}  // namespace screens
