// The places for captives and sworn brothers, and what brothers are worth to each other.
#pragma once

#include <array>

namespace core {

// The lord's level at which each place opens.
inline constexpr std::array friendcaptrue_open{5, 50, 100, 150, 200, 250, 300, 350, 400};
inline constexpr std::array friend_friend{1,   10,  20,  35,  50,  105, 160, 215,
                                          270, 325, 380, 435, 490, 545, 600};

constexpr int kFullIntimacy = 100;

// The treasures that a brother can be given: the row of the first among the items, and the intimacy each
// adds.
constexpr int kFirstTreasureRow = 13;
inline constexpr std::array frienda_f_valuen{2, 5, 10, 20, 2, 5, 10, 20};

// A brother lends from 0.1 to 3 per cent of his power.
constexpr float assistance(int intimacy, int power) {
  return (static_cast<float>(intimacy) * 0.029F / kFullIntimacy + 0.001F) * static_cast<float>(power);
}

}  // namespace core
