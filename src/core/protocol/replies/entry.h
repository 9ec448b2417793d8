// The replies of the entry flow and the main hub.
#pragma once

#include "core/protocol/reply.h"
#include "core/state/entry.h"
#include "core/state/flags.h"
#include "core/state/lord.h"
#include "core/state/shared.h"

namespace reply {

// The seconds until each counter is full.
inline constexpr int token_seconds{};
inline constexpr int task_seconds{};
inline constexpr int battle_seconds{};

// Player main data; answers request 7.
struct Hub : Reply<8, raises<MainView1>, money, food, exploit, power, name, skip<3>, level, _exp, token,
                   battle, task, troops, exp_add, food_add, token_add, battle_add, task_add, hero, hero_slv,
                   news, isbox_yorn, main_isjob, skip<2>, main_count_down, main_everyday, main_pay_hd> {};

// Player statistics panel; answers request 9. The timers follow from the level and the bonuses.
struct Statistics
    : Reply<10, raises<MainView2>, food, token, carried<token_seconds>, task, carried<task_seconds>, battle,
            carried<battle_seconds>, hero_num, hero_t, att_min, def_min, att_max, def_max, att_win_num,
            att_num, att_food, att_exploit, def_win_num, def_num, def_food> {
  void derive() const;
};

// Black market; answers request 179.
struct BlackMarket : Reply<180, raises<MainView5>, b_s_update, b_shop_type, money, food, exploit,
                           b_shop_price, b_shop_status, b_shop_good_id, b_shop_good_num> {};

// Gift code; answers request 189.
struct GiftCode : Reply<190, raises<MainView3>, money, food, exploit, CDK_yorn, CDK_id, CDK_num> {};

// Notice board; answers request 191.
struct NoticeBoard : Reply<192, raises<SigninView1>, signin_login, skip<3>, countUpTo<signin_num, 12>,
                           signin_title, signin_content> {};

// Wheel prizes; answers request 193.
struct SigninPrizes : Reply<194, raises<SigninView2>, shop_res_id> {};

// Spin the wheel; answers request 195. Also sets `shop_get_tag2`.
struct SigninSpin : Reply<196, raises<SigninView3>, shop_get_tag, inter_id1, inter_id2, inter_numer> {
  void derive() const;
};

// Pick up the treasure box; answers request 199.
struct TreasureBox : Reply<200, raises<MainView4>, isbox_type, isbox_num> {};

// Create the new player; answers request 214.
struct CreateLord : Reply<215, raises<AFirstName1>, first_num> {};

// Random nickname; answers request 216.
struct RandomName : Reply<217, raises<AFirstName2>, first_name> {};

// Settings data; answers request 222.
struct Settings : Reply<223, raises<SETTINGVIEW1>, name_num> {};

// Rename; answers request 224.
struct Rename : Reply<225, raises<SETTINGVIEW2>, setpw_iswin> {};

// Announcements; answers request 230.
struct Notices : Reply<231, raises<SETTINGVIEW3>, countUpTo<signin_num, 12>, signin_title, signin_content> {};

// New-player task, or big pack reward; answers request 301.
struct NewPlayerTask : Reply<302, raises<MainView6>, main_tag, main_type> {};

// Level rewards; answers request 353.
struct LevelReward : Reply<354, raises<MainView9>, money, exploit, level, main_isok> {};

}  // namespace reply
