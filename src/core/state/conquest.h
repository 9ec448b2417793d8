// The state of conquest, the city tasks and the bandit lairs.
#pragma once

#include <array>
#include <cstdint>

#include "core/text/gb.h"

namespace state {

// The targets of a conquest.
inline std::array<core::Name, 9> figz_name{};
inline std::array<int, 9> figz_hero_id{};  // general
inline std::array<int, 9> figz_lv{};
inline std::array<int, 9> figz_power{};
inline std::array<int, 9> figz_p_food{};    // rations to win
inline std::array<int, 9> figz_slavenum{};  // captives
inline std::array<int, 9> figz_truce{};     // -1 in truce, else times attacked
inline int figf_tag = -1;                   // which target is the lord's master; -1 none

// The last attack. Each array holds one side, then the other.
inline uint8_t truce = 0;                    // own truce
inline uint8_t df_truce = 0;                 // target in truce
inline std::array<int, 2> figd_troops{};     // troops at start per side
inline std::array<int, 2> figd_troops_l{};   // troops left per side
inline std::array<int, 2> figd_sworn{};      // sworn-brother value per side
inline std::array<int, 20> use_skill{};      // skill per actor (<0 none)
inline std::array<int, 2> figd_restrain{};   // element restraint sums
inline std::array<int, 10> figd_hero_id{};   // 5+5 generals
inline std::array<int, 10> figd_hero_slv{};  // their stars
inline std::array<int, 20> figd_slv{};       // per-actor values
inline std::array<int, 20> figd_power{};     // per-actor power
inline std::array<int, 2> figd_skill{};      // skills used per side

// Its loot.
inline int figq_equip_id = 0;     // item
inline int figq_equip_id2 = 0;    // item
inline int figq_equip_numer = 0;  // amount
inline int figq_p_food = 0;       // rations

// A target's captive camp.
inline std::array<core::Name, 9> friendm_name{};
inline std::array<int, 9> friendm_hero_id{};
inline std::array<int, 9> friendm_outpot{};      // rations ready to harvest
inline std::array<int, 9> friendm_surplus{};     // seconds to the next output
inline std::array<int, 9> friendm_every_out{};   // rations a period
inline std::array<int, 9> friendm_every_time{};  // the period
inline std::array<int, 9> friendm_type{};
inline int gett_food = 0;  // rations stolen

// Whom the winner may capture.
inline std::array<core::Name, 5> figf_name{};
inline std::array<int, 5> figf_slave_lv{};    // level
inline std::array<int, 5> figf_every_out{};   // output
inline std::array<int, 5> figf_every_time{};  // period
inline int figf_win = 0;                      // capture result (1, 3, 0)

// City tasks.
inline int task_id = 1;                // the current city, from 0
inline int difficulty = 0;             // task difficulty
inline std::array<int, 6> task_num{};  // times each of the 6 tasks was done
inline int task_hero = 0;              // general
inline int task_res = 0;               // item
inline int task_food = 0;              // rations
inline int task_exp = 0;               // experience

// Bandit lairs.
inline std::array<uint8_t, 6> band_status{};   // state per lair
inline std::array<int, 6> band_time{};         // refresh countdown per lair (s)
inline std::array<int, 6> band_guanqia{};      // progress per lair (100 = cleared)
inline std::array<int, 5> band_guanqiatime{};  // march countdowns (s)
inline uint8_t band_yorn = 0;                  // lair entry allowed

}  // namespace state
