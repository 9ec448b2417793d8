// The state of the world boss, the arena, the territory war and the mountain.
#pragma once

#include <array>
#include <cstdint>

#include "core/text/gb.h"

namespace state {

// The fight with the world boss.
inline int boss_i_t_hp = 0;        // boss total HP
inline int boss_i_s_hp = 0;        // boss HP left
inline int boss_i_enemy_hero = 0;  // boss picture
inline int boss_i_self_att = 0;    // own damage per hit
inline int boss_i_time = 0;
inline int boss_i_couldbegin = 0;  // fight start result (0 ok, 1 no ingots, 2/3 refresh)

// Its record.
inline core::Name boss_g_nick;  // name
inline int boss_g_res_id1 = 0;  // reward 1
inline int boss_g_res_id2 = 0;  // reward 2
inline int boss_g_number = 0;   // count
inline int boss_g_zhan_g = 0;   // merit
inline int boss_g_rank = 0;

// The merit shop.
inline int boss_d_zhan_g = 0;                  // merit owned
inline int boss_d_number = 0;                  // rows in use
inline std::array<int, 16> boss_d_res_id{};    // exchange items
inline std::array<int, 16> boss_d_need_z_g{};  // merit needed per item

// The world boss's panel.
inline int boss_time = 0;  // seconds to the boss event (0 running, -1 closed)
inline int boss_t_hp = 0;  // boss total HP
inline int boss_s_hp = 0;  // boss HP left
inline std::array<core::Name, 10> boss_name{};
inline std::array<int, 10> boss_att{};     // the ranking's damage
inline std::array<int, 10> boss_zhan_g{};  // the ranking's merit
inline core::Name boss_nick;               // own name in the ranking
inline int boss_n_z_g = 0;                 // own merit
inline int boss_hurt = 0;                  // own damage
inline int boss_rank = 0;                  // own rank
inline int boss_number = 0;                // free tries left

// The arena's combat values, each masked: subtract the build's `arenaAddend` before use.
inline int sports_enemy_att = 0;
inline int sports_enemy_def = 0;
inline int sports_enemy_troops = 0;
inline int sports_self_att = 0;
inline int sports_self_def = 0;
inline int sports_self_troops = 0;

// The arena.
inline uint8_t sports_isfirst = 0;              // 1 in the timed arena, 0 once the unlimited one is open
inline uint8_t sports_winning = 0;              // timed arena won
inline int sports_winnum = 0;                   // wins
inline uint8_t sports_interior = 0;             // read by no screen
inline int sports_getnum = 0;                   // reward count (<0 lost)
inline int sports_res_id = 0;                   // reward item
inline uint8_t sports_isteach = 0;              // first-match teaching
inline core::Name sports_name;                  // opponent name
inline std::array<int, 5> sports_enemy_hero{};  // opponent's generals
inline uint8_t couldbegin = 0;                  // match may start

// The territory war.
inline int manor_xz_time = 0;                      // truce left; below 1 may go out, -1 in the main city
inline std::array<int, 8> manor_fl_type{};         // 0 closed, 1 later, 2/12 registration, 3/13 supply, 4 war
inline std::array<core::Name, 8> manor_fl_name{};  // owner per territory
inline std::array<int, 8> manor_fl_slv{};          // stars per territory
inline int manor_play_type = -1;                   // territory joined (-1 none)
inline int manor_curcity_type = 0;                 // side joined (0 none, 1, 2; -2 full, -1 failed)
inline int manor_xiaohao = 0;                      // rations per supply
inline int manor_c_num = 0;                        // supplies done
inline int manor_t_num = 0;                        // supplies allowed
inline std::array<int, 2> manor_t_att{};           // side attack
inline std::array<int, 2> manor_t_def{};           // side defence
inline std::array<int, 2> manor_t_troops{};        // side troops
inline std::array<int, 2> manor_add{};             // side bonus
inline std::array<int, 10> res_id{};               // territory reward items
inline int manor_bj_type = 0;                      // supply result (-1 no rations, 0 limit, >0 ok)

// The mountain.
inline int mount_hero = 0;                      // general
inline int mount_cur_j = 0;                     // the tile stood on, from 0
inline int mount_cur_num = 0;                   // free rolls
inline std::array<uint8_t, 999> mount_tower{};  // one tile type code per tile
inline int mount_touzi = 0;                     // dice value (1..6; -1 no ingots, -2 end)
inline int mount_type = 0;                      // tile event kind
inline int mount_res_id = 0;                    // tile reward item
inline int mount_res_num = 0;                   // tile reward count
inline std::array<int, 2> mount_t_troops{};     // a bandit fight: troops at its start
inline std::array<int, 2> mount_troops{};       // and at its end
inline std::array<int, 20> mount_skill{};       // skills
inline std::array<int, 10> mount_hero_id{};     // generals
inline std::array<int, 20> mount_pow{};         // power per actor

}  // namespace state
