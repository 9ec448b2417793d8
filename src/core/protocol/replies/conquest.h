// The replies of conquest, the city tasks and the bandit lairs.
#pragma once

#include "core/protocol/reply.h"
#include "core/state/conquest.h"
#include "core/state/flags.h"
#include "core/state/lord.h"
#include "core/state/shared.h"

namespace reply {

// Each actor's advantage by element: ten of one side, then ten of the other.
inline constexpr std::array<int, 20> restraints{};

// Task screen data; answers request 96.
struct CityTasks : Reply<97, raises<TaskView1>, money, food, token, task, battle,
                         converted<task_id, minusOne>, difficulty, task_num> {};

// Do a city task; answers request 98. The level changes only with `isup`.
struct DoCityTask
    : Reply<99, raises<TaskView2>, money, food, carried<level>, _exp, task, converted<task_id, minusOne>,
            difficulty, task_num, task_hero, task_res, task_food, task_exp, isup, fight_power> {
  void derive() const;
};

// Energy pill offer, or buy; answers request 100.
struct EnergyPills : Reply<101, raises<TaskView3>, money, dyjw_num, xyjw_num> {};

// Use an energy pill; answers request 102.
struct UseEnergyPill : Reply<103, raises<TaskView4>, money, task> {};

// Conquest target list; answers request 108.
struct Targets : Reply<109, raises<FightView1>, money, food, exploit, token, task, battle, figz_name, skip<3>,
                       figz_hero_id, figz_lv, figz_power, figz_p_food, figz_slavenum, figz_truce, figf_tag> {
};

// Search one target; answers request 110.
struct SearchTarget
    : Reply<111, raises<FightView5>, money, food, exploit, token, task, battle, element<figz_hero_id, 0>,
            element<figz_lv, 0>, element<figz_power, 0>, element<figz_p_food, 0>, element<figz_slavenum, 0>,
            element<figz_truce, 0>, skip<16>, figf_tag> {};

// Attack; answers request 112. The level changes only with `isup`. Raises `FightView2_2` when only the
// attacker is in truce, else `FightView2`.
struct Attack
    : Reply<113, raises<>, truce, df_truce, skip<2>, money, food, exploit, power, carried<level>, _exp, token,
            task, battle, isup, figq_equip_id, figq_equip_id2, figq_equip_numer, figq_p_food,
            friend_slave_curnum, friend_slave_numbre, figd_troops, figd_troops_l, figd_sworn, use_skill,
            carried<restraints>, figd_hero_id, figd_hero_slv, figd_slv, figd_power> {
  void derive() const;
};

// Open a target's captive camp; answers request 116.
struct TargetCamp
    : Reply<117, raises<FightView6>, money, food, token, task, battle, friendm_name, skip<3>, friendm_hero_id,
            friendm_outpot, friendm_surplus, friendm_every_out, friendm_every_time, friendm_type> {};

// Steal rations; answers request 118.
struct StealRations : Reply<119, raises<FightView7>, money, food, token, task, battle, gett_food> {};

// Capture candidates after a win; answers request 120.
struct CaptureCandidates : Reply<121, raises<FightView8>, money, food, token, task, battle, figf_name,
                                 skip<3>, figf_slave_lv, figf_every_out, figf_every_time> {};

// Capture; answers request 122.
struct Capture : Reply<123, raises<FightView9>, money, food, token, task, battle, figf_win> {};

// Stamina pill offer, or buy; answers request 175.
struct StaminaPills : Reply<176, raises<FightView10, SportsView3>, money, dhtw_num, xhtw_num> {};

// Use a stamina pill; answers request 177.
struct UseStaminaPill : Reply<178, raises<SportsView4, FightView11>, money, battle> {};

// Bandit lairs state; answers request 88.
struct Lairs : Reply<89, raises<BanditView1>, money, food, lc_num, band_status, skip<2>, band_time> {};

// Enter a lair; answers request 90.
struct EnterLair : Reply<91, raises<BanditView2>, money, food, band_guanqia, band_guanqiatime, band_yorn> {};

// March one step; answers request 92.
struct March : Reply<93, raises<BanditView3>, money, food, inter_id1, inter_id2, inter_numer, band_guanqia,
                     band_guanqiatime, fight_power> {};

// Use a granary; answers request 94.
struct UseGranary : Reply<95, raises<>, money, food, lc_num> {};

}  // namespace reply
