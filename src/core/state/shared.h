// Records that the replies of several features fill.
#pragma once

#include <array>
#include <cstdint>

#include "core/text/gb.h"

namespace state {

// The last reward.
inline int inter_id1 = 0;    // a general, or 0
inline int inter_id2 = 0;    // an item, or 0
inline int inter_numer = 0;  // how many

// The selected general or equipment.
inline int s_lv = 0;
inline int s_cur_exp = 0;
inline int s_slv = 0;        // stars
inline int s_sharp = 0;      // a general's loyalty, or equipment's spirit
inline int s_skill_tag = 0;  // skill row

// The selected general.
inline int s_he_pos_id = 0;  // official post
inline int s_he_troops = 0;
inline int s_he_amin = 0;  // attack range
inline int s_he_amax = 0;
inline int s_he_dmin = 0;  // defence range
inline int s_he_dmax = 0;
inline std::array<uint8_t, 5> s_he_skill{};
inline uint8_t s_he_ismain = 1;  // 0 for a deputy

// The selected equipment's value range.
inline int s_eq_min = 0;
inline int s_eq_max = 0;

// The stars of what is worn on an army card.
inline int friendc_equip_slv = 0;
inline int friendc_horse_slv = 0;
inline int friendc_jewel_slv = 0;

// Items owned, small (x) and large (d).
inline int xlld_num = 0;  // experience for generals
inline int dlld_num = 0;
inline int xjps_num = 0;  // experience for equipment
inline int djps_num = 0;
inline int xyjw_num = 0;  // energy pills
inline int dyjw_num = 0;
inline int xhtw_num = 0;  // stamina pills
inline int dhtw_num = 0;
inline int lc_num = 0;  // granaries

// The last list of generals, equipment or items. Entries from `bag_num` on are left over from earlier lists.
inline int bag_num = 0;
inline std::array<int, 640> bag_id{};
inline std::array<uint8_t, 640> bag_yorn{};  // markers
inline std::array<uint8_t, 640> bag_lv{};
inline std::array<uint8_t, 640> bag_slv{};  // stars

// A prize wheel, in the shop or on the notice board.
inline std::array<int, 12> shop_res_id{};
inline int shop_get_tag = 0;   // the winning slot
inline int shop_get_tag2 = 0;  // the same, two turns on

// Notices.
inline int signin_num = 0;
inline std::array<core::GbField<17>, 12> signin_title{};
inline std::array<core::GbField<129>, 12> signin_content{};

inline std::array<uint8_t, 46> s_skill_lv{};  // the level of each of the lord's skills
inline int gzkq = 6;                          // the highest tier of posts that is open
inline int friend_slave_curnum = 0;           // captives held
inline int friend_slave_numbre = 0;           // and their limit
inline std::array<int, 5> fight_power{};      // the enemy's power in each slot of the last fight

}  // namespace state
