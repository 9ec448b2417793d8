// The state of the bag and the army formation.
#pragma once

#include <array>
#include <cstdint>

namespace state {

// The bag.
inline int heronum = 0;                // generals owned
inline int equipnum = 0;               // equipment owned
inline int tolnum = 0;                 // collection total (generals + equipment)
inline std::array<int, 5> getgift{};   // collection rewards: 0 not met, 1 claimable, 2 claimed
inline std::array<int, 90> res_num{};  // how many of each item in `bag_id`
inline int fenjienum = 0;              // stones obtained by decomposing

// The general shown in the bag.
inline int hero_cur_exp = 0;                 // experience
inline int hero_pos_id = 0;                  // official post id
inline int hero_faith = 0;                   // loyalty
inline int hero_troops = 0;                  // troops
inline int hero_amin = 0;                    // attack min
inline int hero_amax = 0;                    // attack max
inline int hero_dmin = 0;                    // defence min
inline int hero_dmax = 0;                    // defence max
inline std::array<uint8_t, 5> hero_skill{};  // skill ids
inline uint8_t ismain = 1;                   // is a main general
inline int skilltag = 0;                     // skill row of the shown general/equipment

// The equipment shown in the bag.
inline int eq_cur_exp = 0;  // experience
inline int eq_sharp = 0;    // spirit/sharpness
inline int eq_min = 0;      // min value
inline int eq_max = 0;      // max value

// The chosen slot of the formation.
inline int army_add = 0;                    // bonus value
inline int army_addslv = 0;                 // bonus star level
inline std::array<int, 3> army_hero_id{};   // the three generals (main and deputies)
inline std::array<int, 3> army_slv{};       // their star levels
inline int army_skill_lv = 0;               // skill level
inline std::array<int, 3> army_equip_id{};  // three equipment ids

// The equipment shown in the formation.
inline int e_s_slv = 0;          // star level
inline int e_s_lv = 0;           // level
inline int e_s_cur_exp = 0;      // experience
inline int e_s_sharp = 0;        // spirit
inline int e_army_skill_lv = 0;  // skill level
inline int e_s_skill_tag = 0;    // skill row

// Official posts.
inline std::array<int, 140> army_pos{};  // by post index: 0 not obtained, 1 free, else the holder's id

}  // namespace state
