// The replies of the shop, the interior, the holiday events, the gift packs and the daily tasks.
#pragma once

#include "core/protocol/reply.h"
#include "core/state/flags.h"
#include "core/state/handover.h"
#include "core/state/lord.h"
#include "core/state/shared.h"
#include "core/state/shop.h"

namespace reply {

// Shop data; answers request 147.
struct Shop : Reply<148, raises<ShopView1>, money, food, jys_num, yys_num, tys_num, lc_num, xqds_num,
                    dqds_num, xztp_num, xzjp_num, xlld_num, dlld_num, xjps_num, djps_num, xyjw_num, dyjw_num,
                    xhtw_num, dhtw_num> {};

// Open a box; answers request 150.
struct OpenBox
    : Reply<151, raises<ShopView2>, money, food, jys_num, yys_num, tys_num, shop_res_id, shop_yorn> {};

// Prayer draw; answers request 152.
struct Pray : Reply<153, raises<ShopView4>, money, food, shop_yorn, skip<3>, shop_res_id> {};

// Wheel draw; answers request 154. Also sets `shop_get_tag2`.
struct ShopSpin
    : Reply<155, raises<ShopView3>, money, food, shop_get_tag, inter_id1, inter_id2, inter_numer> {
  void derive() const;
};

// First-recharge marks; answers request 303.
struct FirstRecharge : Reply<304, raises<ShopView5>, isfirstpay> {};

// Interior screen data; answers request 82.
struct Interior : Reply<83, raises<InteriorView1>, money, food, token, battle, task, nzl_num> {};

// Issue an interior order; answers request 84.
struct InteriorOrder
    : Reply<85, raises<InteriorView2>, money, food, token, inter_id1, inter_id2, inter_numer> {};

// Use an interior decree (refill tokens); answers request 86.
struct UseDecree : Reply<87, raises<>, money, food, token, nzl_num> {};

// Monthly login tab; answers request 156.
struct MonthlyLogin : Reply<157, raises<HolidayView1>, land_day, land_num> {};

// Wish tab; answers request 159.
struct Wish : Reply<160, raises<HolidayView4>, hope_country, hope_day, hope_ishope> {};

// Make a wish; answers request 161.
struct MakeWish : Reply<162, raises<HolidayView7>, inter_id1, inter_id2, inter_numer> {};

// Daily tasks tab; answers request 163.
struct HolidayTasks
    : Reply<164, raises<HolidayView2>, day_difficulty, day_gain, day_award, day_degree, day_type> {};

// Claim a daily task; answers request 165.
struct ClaimHolidayTask : Reply<166, raises<HolidayView5>, day_win> {};

// Exchange tab; answers request 167.
struct ExchangeOffers
    : Reply<168, raises<HolidayView3>, countUpTo<huodongnum, 16>, free_name, free_time, free_want_id,
            free_want_num1, free_want_num2, free_res_id, free_num, free_food, free_type> {};

// Exchange; answers request 169.
struct Exchange : Reply<170, raises<HolidayView6>, inter_id1, inter_id2, inter_numer> {};

// Supply packs tab; answers request 307.
struct SupplyPacks
    : Reply<308, raises<HolidayView8>, hol_bag_res_id, hol_bag_num, hol_bag_money, hol_bag_daynum,
            hol_bag_yorn, hol_bag_res_id2, hol_bag_num2, hol_bag_money2, hol_bag_daynum2, hol_bag_yorn2> {};

// Claim 300-ingot pack; answers request 309.
struct ClaimSmallPack : Reply<310, raises<HolidayView9>, is_get_yorn> {};

// Five-element tab; answers request 311.
struct FiveElements : Reply<312, raises<HolidayView10>, wx_r_num, wx_plan, wx_maxplan> {};

// Convert; answers request 313.
struct ConvertElement : Reply<314, raises<HolidayView11>, inter_id1, inter_id2, inter_numer> {};

// Treasure-hunt tab; answers request 315.
struct TreasureHunt : Reply<316, raises<HolidayView14>, hope_country, hope_day, hope_ishope> {};

// Hunt; answers request 317.
struct Hunt : Reply<318, raises<HolidayView15>, inter_id1, inter_id2, inter_numer> {};

// Claim 3000-ingot pack; answers request 348.
struct ClaimLargePack : Reply<349, raises<HolidayView16>, is_get_yorn2> {};

// Recharge gifts page; answers request 183.
struct RechargeGifts : Reply<184, raises<PresentView1>, Present_quantity, Present_yorn> {};

// Invitation gifts page; answers request 186.
struct InvitationGifts
    : Reply<187, raises<PresentView1>, invitekey, Present_quantity, first<Present_yorn, 6>> {};

// Event gifts page; answers request 350.
struct EventGifts
    : Reply<351, raises<PresentView1>, Present_desc, Present_quantity, countUpTo<Present_number, 13>,
            Present_xy_m, Present_res, Present_num, Present_yorn, Present_payuse> {};

// Daily tasks; answers request 344.
struct DailyTasks : Reply<345, raises<EveryDayView1>, everyday_plan, everyday_wanc> {};

// Claim daily task; answers request 346.
struct ClaimDailyTask : Reply<347, raises<EveryDayView2>, elementAt<everyday_wanc, everyday_tag>> {};

}  // namespace reply
