// The state of the entry flow and the main hub.
#pragma once

#include <array>
#include <cstdint>

#include "core/text/gb.h"

namespace state {

// The status pages that the login reads.
inline core::GbField<256> bufdayin;   // the end of the maintenance
inline core::GbField<256> bufdayin2;  // the oldest client that may play
inline core::GbField<256> bufdayin3;  // a notice
inline core::GbField<256> bufdayin4;  // the test channel's account

// The hub.
inline uint8_t isbox_yorn = 0;   // a treasure box is on the map
inline uint8_t main_isjob = 0;   // the big gift pack: 0 offers it
inline int main_count_down = 0;  // days until the main city opens
inline int main_everyday = 0;    // daily-task mark
inline int main_pay_hd = 0;      // recharge event: 0 not open, 2 a reward is unclaimed
inline int isbox_type = 0;       // what it held: 100 rations, 200 merit, 0 taken, else ingots
inline int isbox_num = 0;        // treasure box amount

// New-player tasks and level rewards.
inline int main_tag = 0;   // new-player task index
inline int main_type = 0;  // new-player task result type
inline int main_isok = 0;  // level-reward progress (10 = all done)

// The statistics panel.
inline int hero_num = 0;     // generals in the formation
inline int hero_t = 0;       // and how many it has room for
inline int att_min = 0;      // lowest attack
inline int def_min = 0;      // lowest defence
inline int att_max = 0;      // highest attack
inline int def_max = 0;      // highest defence
inline int att_win_num = 0;  // attacks won
inline int att_num = 0;      // attacks made
inline int att_food = 0;     // rations taken in attacks
inline int att_exploit = 0;  // merit from attacks
inline int def_win_num = 0;  // defences won
inline int def_num = 0;      // defences
inline int def_food = 0;     // rations lost in defence

// The black market.
inline int b_s_update = 0;                      // black market refreshes left
inline int b_shop_type = 0;                     // black market result (1 bought, 2 refreshed)
inline std::array<int, 4> b_shop_price{};       // prices
inline std::array<uint8_t, 4> b_shop_status{};  // bought marks
inline std::array<int, 4> b_shop_good_id{};     // item ids
inline std::array<int, 4> b_shop_good_num{};    // counts

// The gift code.
inline int CDK_yorn = 0;              // gift-code result (0 ok, 1 used, 2 same pack already claimed)
inline std::array<int, 6> CDK_id{};   // ids
inline std::array<int, 6> CDK_num{};  // counts

// The notice board, a new lord and the settings.
inline uint8_t signin_login = 0;  // first login today (show the wheel)
inline int first_num = 0;         // nickname result
inline core::Name first_name;     // random nickname offered
inline int name_num = 0;          // renames left
inline int setpw_iswin = 0;       // rename result (1 ok, 0 taken, -1 bad format, -2 no changes left)

}  // namespace state
