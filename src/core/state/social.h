// The state of the chat, the rankings, friends and captives, and the message box.
#pragma once

#include <array>
#include <cstdint>

#include "core/text/gb.h"

namespace state {

// The world chat.
inline std::array<core::Name, 24> talkinfo2name{};
inline std::array<core::GbField<65>, 24> talkinfo2{};  // texts

// The rankings.
inline std::array<core::Name, 19> rank_name{};
inline std::array<int, 19> rank_data{};  // value
inline int rank_mydata = 0;              // own ranking value
inline int rank_mypos = 0;               // own rank

// A player's card.
inline int rank_hero_id_att = 0;  // attack general
inline int rank_hero_id_def = 0;  // defence general
inline int rank_lv = 0;
inline int rank_power = 0;

// The lord's captives, as many as `friend_slave_curnum`.
inline std::array<core::Name, 9> friend_name{};
inline std::array<int, 9> friend_slavelv{};
inline std::array<int, 9> friend_slavepower{};
inline std::array<int, 18> friend_hero_id{};    // two words each, the first a general
inline std::array<int, 9> friend_outpot{};      // rations ready to harvest
inline std::array<int, 9> friend_surplus{};     // seconds to the next output
inline std::array<int, 9> friend_every_out{};   // rations a period
inline std::array<int, 9> friend_every_time{};  // the period, in seconds

// The last harvest, and who stole from it.
inline int friendt_stealfood = 0;                 // rations lost to thieves
inline int friendt_slavereap = 0;                 // rations reaped
inline std::array<core::Name, 5> friendt_name{};  // empty for no thief
inline std::array<int, 5> friendt_num{};
inline std::array<int, 5> friendt_food{};  // rations taken
inline std::array<int, 5> friendt_lv{};
inline std::array<int, 5> friendt_power{};
inline std::array<int, 10> friendt_hero_id{};  // two words each, the first a general

// Another player's army.
inline int friendc_t_power = 0;                 // of the whole army
inline int friendc_t_troops = 0;                // of the whole army
inline std::array<int, 5> friendc_hero_idm{};   // the five main generals
inline std::array<int, 5> friendc_hero_slvm{};  // their stars
inline std::array<int, 3> friendc_hero_id{};    // the shown slot's main general and deputies
inline std::array<int, 3> friendc_hero_slv{};   // their stars
inline int friendc_army_slv = 0;                // bonus star level
inline int friendc_army_add = 0;                // bonus value
inline int friendc_slv = 0;                     // the main general's stars
inline int friendc_lv = 0;
inline int friendc_exp = 0;
inline int friendc_po_id = 0;  // post
inline int friendc_faith = 0;  // loyalty
inline int friendc_troops = 0;
inline int friendc_power = 0;
inline int friendc_skillnum = 0;  // skills
inline int friendc_equip_id = 0;
inline int friendc_horse_id = 0;
inline int friendc_jewel_id = 0;

// Sworn brothers.
inline int friendf_curnum = 0;  // sworn brothers held
inline int friendf_numbre = 0;  // sworn-brother limit
inline std::array<core::Name, 15> friendf_name{};
inline std::array<int, 30> friendf_hero{};  // the 15 attack generals, then the 15 defence generals
inline std::array<int, 15> friendf_lv{};
inline std::array<int, 15> friendf_power{};
inline std::array<int, 15> friendf_f_value{};  // intimacy 0..100

// Candidates for brotherhood.
inline std::array<core::Name, 9> friendj_name{};
inline std::array<int, 9> friendj_hero_id{};
inline std::array<int, 9> friendj_lv{};
inline std::array<int, 9> friendj_power{};
inline std::array<int, 9> friendj_slavenum{};  // captives

// The player searched for.
inline int friends_hero_id = 0;
inline int friends_lv = -1;  // level; -1 before any search
inline int friends_power = 0;
inline int friends_slavenum = 0;  // captives

// Gifts to a brother.
inline int frienda_power = 0;
inline int frienda_f_value = 0;           // intimacy
inline std::array<int, 8> frienda_num{};  // owned of each gift

// Proposals of brotherhood.
inline int mafr_type = 0;    // answer to a proposal
inline int isaddfriend = 0;  // 0 done, 1 own list full, 2 theirs full, 3 timed out

// The message box.
inline std::array<uint8_t, 30> news_type{};            // message kinds (20 = sworn-brother request)
inline std::array<core::Name, 30> news_name{};         // message senders
inline std::array<int, 30> news_newstime{};            // message ages (s)
inline std::array<core::GbField<80>, 30> news_news{};  // message texts

}  // namespace state
