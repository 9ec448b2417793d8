// The state of the shop, the interior, the holiday events, the gift packs and the daily tasks.
#pragma once

#include <array>
#include <cstdint>

#include "core/text/gb.h"

namespace state {

// The shop.
inline int jys_num = 0;                      // gold keys
inline int yys_num = 0;                      // silver keys
inline int tys_num = 0;                      // copper keys
inline int xqds_num = 0;                     // small prayer stones
inline int dqds_num = 0;                     // large prayer stones
inline int xztp_num = 0;                     // copper truce tokens
inline int xzjp_num = 0;                     // gold truce tokens
inline uint8_t shop_yorn = 0;                // box/prayer result flag
inline std::array<uint8_t, 6> isfirstpay{};  // first-recharge marks per package

// The interior.
inline int nzl_num = 0;  // interior decrees (refill tokens)

// Holiday events: the monthly login.
inline int land_day = 1;               // login days this month
inline std::array<int, 7> land_num{};  // monthly login rewards state

// The wish and the treasure hunt.
inline int hope_country = 0;  // chosen kingdom
inline int hope_day = 0;
inline int hope_ishope = 0;  // state (2 = done today)

// The events' daily tasks.
inline std::array<uint8_t, 5> day_difficulty{};
inline std::array<core::GbField<32>, 5> day_gain{};   // gain texts
inline std::array<core::GbField<32>, 5> day_award{};  // reward texts
inline std::array<uint8_t, 5> day_degree{};           // progress
inline std::array<uint8_t, 5> day_type{};             // kinds
inline int day_win = 0;                               // daily task claim result

// The exchange.
inline int huodongnum = 0;  // exchange offers count
inline std::array<core::GbField<32>, 16> free_name{};
inline std::array<core::GbField<16>, 16> free_time{};  // deadline texts
inline std::array<int, 16> free_want_id{};             // wanted item
inline std::array<int, 16> free_want_num1{};           // wanted count
inline std::array<int, 16> free_want_num2{};           // owned count
inline std::array<int, 16> free_res_id{};              // reward item
inline std::array<int, 16> free_num{};                 // reward count
inline std::array<int, 16> free_food{};                // rations
inline std::array<int, 16> free_type{};                // state

// The supply packs of 300 ingots and, with a 2 in the name, of 3000.
inline std::array<int, 3> hol_bag_res_id{};   // item ids
inline std::array<int, 3> hol_bag_num{};      // counts
inline int hol_bag_money = 0;                 // value
inline int hol_bag_daynum = 0;                // days
inline int hol_bag_yorn = 0;                  // state
inline std::array<int, 3> hol_bag_res_id2{};  // item ids
inline std::array<int, 3> hol_bag_num2{};     // counts
inline int hol_bag_money2 = 0;                // value
inline int hol_bag_daynum2 = 0;               // days
inline int hol_bag_yorn2 = 0;                 // state
inline uint8_t is_get_yorn = 0;               // claim result, pack 300
inline uint8_t is_get_yorn2 = 0;              // claim result, pack 3000

// The five elements.
inline int wx_r_num = 0;    // five-element conversions left
inline int wx_plan = 0;     // ingots spent towards the next conversion
inline int wx_maxplan = 0;  // ingots per conversion

// Gift packs.
inline int Present_quantity = 0;                          // invitations made / ingots recharged or spent
inline std::array<int, 13> Present_yorn{};                // row state (0 not met, 1 claimable, 2 claimed)
inline core::GbField<8> invitekey;                        // the lord's invitation code
inline core::GbField<64> Present_desc;                    // event description
inline int Present_number = 0;                            // rows of the event page
inline std::array<int, 13> Present_xy_m{};                // event thresholds per row
inline std::array<std::array<int, 3>, 13> Present_res{};  // reward item ids per row
inline std::array<std::array<int, 3>, 13> Present_num{};  // reward counts per row
inline int Present_payuse = 0;                            // event kind (1 spend, else recharge)

// The daily tasks screen.
inline std::array<int, 17> everyday_plan{};  // times done
inline std::array<int, 17> everyday_wanc{};  // state (0, 1 claimable, 2 claimed)

}  // namespace state
