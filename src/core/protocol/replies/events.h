// The replies of the world boss, the arena, the territory war and the mountain.
#pragma once

#include "core/protocol/reply.h"
#include "core/state/events.h"
#include "core/state/flags.h"
#include "core/state/handover.h"
#include "core/state/lord.h"
#include "core/state/shared.h"

namespace reply {

// Boss countdown; answers request 319.
struct BossCountdown : Reply<320, raises<BossView1>, boss_time> {};

// Boss panel; answers request 321.
struct BossPanel : Reply<322, raises<BossView2>, boss_time, money, converted<boss_t_hp, atLeast<1>>,
                         converted<boss_s_hp, atLeast<0>>, boss_name, skip<2>, boss_att, boss_zhan_g,
                         boss_nick, skip<3>, boss_n_z_g, boss_hurt, boss_rank, boss_number> {};

// Enter boss fight; answers request 323.
struct BossFight
    : Reply<324, raises<BossView3>, converted<boss_i_t_hp, atLeast<1>>, converted<boss_i_s_hp, atLeast<0>>,
            boss_i_enemy_hero, boss_i_self_att, boss_i_time, boss_i_couldbegin> {};

// Boss fight tick; answers request 325.
struct BossHit : Reply<326, raises<BossView4>, converted<boss_i_s_hp, atLeast<0>>> {};

// A record of the world boss fight; pushed.
struct BossRecord : Reply<327, raises<BossView5>, boss_g_nick, skip<3>, boss_g_res_id1, boss_g_res_id2,
                          boss_g_number, boss_g_zhan_g, boss_g_rank> {};

// Merit exchange list; answers request 328.
struct MeritShop : Reply<329, raises<BossView6>, boss_d_zhan_g, countUpTo<boss_d_number, 16>, boss_d_res_id,
                         boss_d_need_z_g> {};

// Merit exchange; answers request 330.
struct MeritExchange : Reply<331, raises<BossView7>, inter_id1, inter_id2, inter_numer> {};

// Arena state, or match result; answers request 171.
struct Arena : Reply<172, raises<SportsView1>, sports_isfirst, sports_winning, skip<2>, sports_winnum,
                     sports_interior, skip<3>, sports_getnum, sports_res_id, battle> {};

// Start an arena match; answers request 173.
struct ArenaMatch
    : Reply<174, raises<SportsView2>, sports_isteach, sports_name, skip<2>,
            converted<sports_enemy_att, masked>, converted<sports_enemy_def, masked>,
            converted<sports_enemy_troops, masked>, sports_enemy_hero, converted<sports_self_att, masked>,
            converted<sports_self_def, masked>, converted<sports_self_troops, masked>, couldbegin> {};

// Territory war entry; answers request 334.
struct Territories : Reply<335, raises<MainView8>, manor_xz_time, manor_fl_type, manor_fl_name, manor_fl_slv,
                           manor_play_type> {};

// Territory detail; answers request 336.
struct Territory : Reply<337, raises<ManorFightView1>, money, food, elementAt<manor_fl_type, manor_cur_city>,
                         manor_curcity_type, manor_xiaohao, manor_c_num, manor_t_num, manor_t_att,
                         manor_t_def, manor_t_troops, manor_add, res_id> {};

// Join; answers request 338.
struct JoinTerritory : Reply<339, raises<ManorFightView2>, manor_curcity_type> {};

// Supply; answers request 340.
struct SupplyTerritory : Reply<341, raises<ManorFightView3>, money, food, manor_bj_type, manor_c_num,
                               manor_t_att, manor_t_def, manor_t_troops, manor_add> {};

// Mountain board; answers request 355. The first and the last tile are always the foot and the summit.
struct Mountain : Reply<356, raises<MountainView1>, money, food, exploit, power, mount_hero,
                        converted<mount_cur_j, tileIndex>, mount_cur_num, mount_tower> {
  void derive() const;
};

// Roll the dice; answers request 357.
struct MountainRoll
    : Reply<358, raises<MountainView2>, money, food, exploit, mount_touzi, converted<mount_cur_j, tileIndex>,
            mount_cur_num, mount_type, mount_res_id, mount_res_num> {};

// Tile event 2; answers request 359.
struct MountainEvent
    : Reply<360, raises<MountainView3>, money, food, exploit, mount_touzi, converted<mount_cur_j, tileIndex>,
            mount_cur_num, mount_type, mount_res_id, mount_res_num> {};

// Tile event 3, a fight; answers request 361.
struct MountainFight : Reply<362, raises<MountainView4>, money, food, exploit,
                             converted<mount_cur_j, tileIndex>, mount_cur_num, mount_res_id, mount_res_num,
                             mount_t_troops, mount_troops, mount_skill, mount_hero_id, mount_pow> {};

// Tile event 4, the mini-game; answers request 363.
struct MountainDuel
    : Reply<364, raises<MountainView5>, money, food, exploit, converted<sports_enemy_att, masked>,
            converted<sports_enemy_def, masked>, converted<sports_enemy_troops, masked>, sports_enemy_hero,
            converted<sports_self_att, masked>, converted<sports_self_def, masked>,
            converted<sports_self_troops, masked>> {};

// Mini-game result; answers request 365.
struct MountainDuelResult : Reply<366, raises<MountainView6>, money, food, exploit, mount_res_id,
                                  mount_res_num, converted<mount_cur_j, tileIndex>, mount_cur_num> {};

}  // namespace reply
