// The replies of strengthening, skills, composing, the handbook and buying posts.
#pragma once

#include "core/protocol/reply.h"
#include "core/state/flags.h"
#include "core/state/growth.h"
#include "core/state/handover.h"
#include "core/state/lord.h"
#include "core/state/shared.h"

namespace reply {

// The skill that was raised.
inline constexpr int skill_index{};

// Strengthening data of a general; answers request 29.
struct StrengthenGeneral
    : Reply<30, raises<StrengthenView1>, money, food, s_lv, s_cur_exp, s_he_pos_id, s_slv, s_sharp,
            s_he_troops, s_he_amin, s_he_amax, s_he_dmin, s_he_dmax, s_he_skill, s_he_ismain, skip<2>,
            s_skill_tag, xlld_num, dlld_num, cd_num, ys_num, hp_num, jt_num, xhs_num, s_slv_max> {};

// Strengthening data of an equipment item; answers request 37.
struct StrengthenEquipment
    : Reply<38, raises<StrengthenView1>, money, food, s_lv, s_cur_exp, s_slv, s_sharp, s_eq_min, s_eq_max,
            xjps_num, djps_num, fls_num, yls_num, lls_num, jtls_num, mls_num, s_slv_max, s_skill_tag> {};

// Feed experience items to a general; answers request 31.
struct FeedGeneral : Reply<32, raises<StrengthenView3>, money, food, power, s_lv, s_cur_exp, s_he_amin,
                           s_he_amax, s_he_dmin, s_he_dmax, xlld_num, dlld_num, s_exp_up> {};

// Feed experience items to an equipment item; answers request 39.
struct FeedEquipment
    : Reply<40, raises<StrengthenView3>, money, food, power, s_lv, s_cur_exp, s_eq_min, s_eq_max, xjps_num,
            djps_num, s_exp_up, exp_add, food_add, task_add, token_add, battle_add> {};

// Raise a general's loyalty with four materials; answers request 33.
struct RaiseLoyalty : Reply<34, raises<StrengthenView4>, money, food, power, s_sharp, s_he_amin, s_he_amax,
                            s_he_dmin, s_he_dmax, cd_num, ys_num, hp_num, jt_num> {};

// Raise an equipment item's spirit with four materials; answers request 41.
struct RaiseSpirit
    : Reply<42, raises<StrengthenView4>, money, food, power, s_sharp, s_eq_min, s_eq_max, fls_num, yls_num,
            lls_num, jtls_num, exp_add, food_add, task_add, token_add, battle_add> {};

// Raise a general's stars; answers request 35.
struct StarUpGeneral : Reply<36, raises<StrengthenView2>, money, food, power, s_slv, s_he_amax, s_he_dmax,
                             s_skill_tag, xhs_num, s_slv_max> {};

// Raise an equipment item's stars; answers request 43.
struct StarUpEquipment
    : Reply<44, raises<StrengthenView2>, money, food, power, s_slv, s_eq_min, s_eq_max, mls_num, s_slv_max,
            s_skill_tag, exp_add, food_add, task_add, token_add, battle_add> {};

// Skills screen data; answers request 64.
struct Skills
    : Reply<65, raises<SkillView1>, money, food, task, battle, token, s_skill_lv, skip<2>, s_skill_book> {};

// Level a skill up; answers request 66.
struct SkillUp
    : Reply<67, raises<SkillView2>, money, food, task, battle, token, elementAt<s_skill_lv, skill_index>,
            skip<3>, elementAt<s_skill_book, skill_index>, carried<skill_index>> {};

// Handbook summary; answers request 68.
struct Handbook : Reply<69, raises<HandbookView1>, h_handbook, t_h_handbook, h_cur_hero, h_cur_equip> {};

// Handbook generals; answers request 70.
struct HandbookGenerals : Reply<71, raises<HandbookView2>, d1_num> {};

// Handbook equipment; answers request 72.
struct HandbookEquipment : Reply<73, raises<HandbookView3>, d2_num> {};

// Handbook items; answers request 74.
struct HandbookItems : Reply<75, raises<HandbookView4>, d3_num> {};

// Handbook skills; answers request 76.
struct HandbookSkills : Reply<77, raises<HandbookView5>, d4_num> {};

// Compose screen data; answers request 104.
struct Recipes : Reply<105, raises<ComposeView1>, com_num, com_res_num> {};

// Compose; answers request 106.
struct Compose
    : Reply<107, raises<ComposeView2>, elementAt<com_num, re_tag>, elementAt<com_res_num, re_tag>> {};

// Buy an official post, or fetch post state; answers request 11. An unknown tier leaves `gzkq` as it was.
struct BuyPost : Reply<12, raises<BuyJobView1>, money, food, exploit, carried<gzkq>, openw> {
  void derive() const;
};

}  // namespace reply
