// The replies of the bag and the army formation.
#pragma once

#include "core/protocol/reply.h"
#include "core/state/army.h"
#include "core/state/flags.h"
#include "core/state/lord.h"
#include "core/state/shared.h"

namespace reply {

// Bag counts; answers request 13. Sums the two into `tolnum`.
struct BagCounts : Reply<14, raises<UserBagView1>, heronum, equipnum> {
  void derive() const;
};

// Collection rewards; answers request 15.
struct CollectionRewards : Reply<16, raises<UserBagView2>, getgift> {};

// Bag: generals list; answers request 17.
struct BagGenerals
    : Reply<18, raises<UserBagView3>, countUpTo<bag_num, 640>, bag_id, bag_yorn, bag_lv, bag_slv> {};

// Bag: equipment list; answers request 19.
struct BagEquipment : Reply<20, raises<UserBagView4>, countUpTo<bag_num, 400>, first<bag_id, 400>,
                            first<bag_yorn, 400>, first<bag_lv, 400>, first<bag_slv, 400>> {};

// Bag: resources list; answers request 21.
struct BagItems : Reply<22, raises<UserBagView5>, countUpTo<bag_num, 90>, first<bag_id, 90>, res_num> {};

// General detail; answers request 23. The skill's level is the low byte of a word.
struct GeneralDetail : Reply<24, raises<UserBagView6>, hero_cur_exp, hero_pos_id, hero_faith, hero_troops,
                             hero_amin, hero_amax, hero_dmin, hero_dmax, hero_skill, ismain, skip<2>,
                             elementAt<s_skill_lv, skilltag>, skip<3>, skilltag> {};

// Equipment detail; answers request 25. The skill's level is the low byte of a word.
struct EquipmentDetail : Reply<26, raises<UserBagView7>, eq_cur_exp, eq_sharp, eq_min, eq_max,
                               elementAt<s_skill_lv, skilltag>, skip<3>, skilltag> {};

// Decompose; answers request 305.
struct Decompose : Reply<306, raises<UserBagView8>, fenjienum> {};

// Formation, or put a general in a slot; answers request 45.
struct Formation : Reply<46, raises<ArmyView1>, money, food, army_add, army_addslv, army_hero_id, army_slv,
                         s_lv, s_cur_exp, s_slv, s_sharp, s_he_troops, s_he_amax, s_he_amin, s_he_dmax,
                         s_he_dmin, s_he_skill, s_he_ismain, skip<2>, army_skill_lv, s_skill_tag, s_he_pos_id,
                         element<army_equip_id, 0>, friendc_equip_slv, element<army_equip_id, 1>,
                         friendc_horse_slv, element<army_equip_id, 2>, friendc_jewel_slv, hero, hero_slv> {};

// Equipment info; answers request 47.
struct ArmyEquipment : Reply<48, raises<ArmyView2>, e_s_slv, e_s_lv, e_s_cur_exp, e_s_sharp, s_eq_min,
                             s_eq_max, e_army_skill_lv, e_s_skill_tag> {};

// Unequip; answers request 49.
struct Unequip : Reply<50, raises<ArmyView3>, skip<8>, power, exp_add, food_add, task_add, token_add,
                       battle_add, s_he_amax, s_he_amin, s_he_dmax, s_he_dmin, s_he_skill> {};

// Generals for the backpack list; answers request 51.
struct BackpackGenerals
    : Reply<52, raises<ArmyView8, HolidayView12>, countUpTo<bag_num, 640>, bag_id, bag_lv, bag_slv> {};

// General info; answers request 53.
struct ArmyGeneral
    : Reply<54, raises<ArmyView9>, s_cur_exp, s_he_pos_id, s_sharp, s_he_troops, s_he_amin, s_he_amax,
            s_he_dmin, s_he_dmax, s_he_skill, s_he_ismain, skip<2>, army_skill_lv, s_skill_tag> {};

// Equipment list by kind; answers request 55.
struct BackpackEquipment : Reply<56, raises<ArmyView6, HolidayView13>, countUpTo<bag_num, 400>,
                                 first<bag_id, 400>, first<bag_lv, 400>, first<bag_slv, 400>> {};

// Set formation; answers request 57.
struct SetFormation
    : Reply<58, raises<ArmyView10>, money, food, power, troops, army_add, army_addslv, hero, army_hero_id,
            s_lv, s_cur_exp, s_slv, s_sharp, s_he_troops, s_he_amax, s_he_amin, s_he_dmax, s_he_dmin,
            s_he_skill, s_he_ismain, skip<2>, army_skill_lv, s_skill_tag, s_he_pos_id> {};

// Equip an item; answers request 59.
struct Equip : Reply<60, raises<ArmyView7>, skip<8>, power, exp_add, food_add, task_add, token_add,
                     battle_add, skip<4>, s_he_amax, s_he_amin, s_he_dmax, s_he_dmin, s_he_skill> {};

// Official posts owned; answers request 61.
struct Posts : Reply<62, raises<ArmyView4>, money, food, gzkq, army_pos> {};

// Confer a post; answers request 63.
struct ConferPost : Reply<64, raises<ArmyView5>, power, troops, s_he_pos_id, s_he_amax, s_he_amin, s_he_dmax,
                          s_he_dmin, s_he_troops> {};

}  // namespace reply
