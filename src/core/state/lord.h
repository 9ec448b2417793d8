// The lord's summary, which most replies refresh a part of. A screen may change a value ahead of the
// server; the next reply that carries it wins. Like all of `state`, it belongs to the frame thread.
#pragma once

#include <array>

#include "core/text/gb.h"

namespace state {

inline core::Name name = core::Gb::fromBytes(" ");
inline int level = 1;
inline int _exp = 0;
inline int isup = 0;  // not 0 when the last task or attack raised the level
inline int news = 0;  // unread messages

inline int money = 0;    // ingots
inline int food = 0;     // rations
inline int exploit = 0;  // merit

// The counters that refill.
inline int token = 0;   // interior tokens
inline int task = 0;    // energy for city tasks
inline int battle = 0;  // stamina for attacks

// Seconds until their next point (n) and until they are full (t). The hub counts them down.
inline int token_time_n = 0;
inline int token_time_t = 0;
inline int task_t_n = 0;
inline int task_t_t = 0;
inline int battle_t_n = 0;
inline int battle_t_t = 0;

// Bonuses in percent: on experience, on rations, and on the speed of the three refills.
inline int exp_add = 0;
inline int food_add = 0;
inline int token_add = 0;
inline int task_add = 0;
inline int battle_add = 0;

// The formation. Slot i is position (i / 5) * 10 + i % 5 + 11.
inline int power = 0;
inline int troops = 0;
inline std::array<int, 10> hero{};      // each slot's general
inline std::array<int, 10> hero_slv{};  // their stars

}  // namespace state
