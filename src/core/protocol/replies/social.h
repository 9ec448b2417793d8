// The replies of the chat, the rankings, friends and captives, and the message box.
#pragma once

#include "core/protocol/reply.h"
#include "core/state/flags.h"
#include "core/state/lord.h"
#include "core/state/shared.h"
#include "core/state/social.h"

namespace reply {

// Chat log; answers request 1.
struct ChatLog : Reply<3, raises<FullScreenTalk1>, talkinfo2name, talkinfo2> {};

// A new chat line; pushed, also to the lord who sent it.
struct ChatLine
    : Reply<5, raises<FullScreenTalk2, MainView7>, element<talkinfo2name, 0>, element<talkinfo2, 0>> {};

// Ranking list; answers request 78.
struct Ranking : Reply<79, raises<RankView1>, rank_name, skip<1>, rank_data, rank_mydata, rank_mypos> {};

// Player card; answers request 80.
struct PlayerCard : Reply<81, raises<RankView2, FullScreenTalk3, NewsView2>, rank_hero_id_att,
                          rank_hero_id_def, rank_lv, rank_power> {};

// My captives; answers request 124.
struct Captives : Reply<125, raises<FriendView1>, money, food, countUpTo<friend_slave_curnum, 9>,
                        friend_slave_numbre, friend_name, skip<3>, friend_slavelv, friend_slavepower,
                        friend_hero_id, friend_outpot, friend_surplus, friend_every_out, friend_every_time> {
};

// View a player's army; answers request 126.
struct PlayerArmy
    : Reply<127, raises<FriendView5>, friendc_t_power, friendc_t_troops, friendc_hero_idm, friendc_hero_slvm,
            friendc_hero_id, friendc_hero_slv, friendc_army_slv, friendc_army_add, friendc_slv, friendc_lv,
            friendc_exp, friendc_po_id, friendc_faith, friendc_troops, friendc_power, friendc_skillnum,
            friendc_equip_id, friendc_equip_slv, friendc_horse_id, friendc_horse_slv, friendc_jewel_id,
            friendc_jewel_slv> {};

// Harvest a captive; answers request 128. The harvest is added to `food`.
struct Harvest : Reply<129, raises<FriendView2>, friendt_stealfood, friendt_slavereap, friendt_name, skip<3>,
                       friendt_num, friendt_food, friendt_lv, friendt_power, friendt_hero_id> {
  void derive() const;
};

// Sworn brothers; answers request 131.
struct Brothers : Reply<132, raises<FriendView3>, money, food, countUpTo<friendf_curnum, 15>, friendf_numbre,
                        friendf_name, skip<1>, friendf_hero, friendf_lv, friendf_power, friendf_f_value> {};

// Candidate list; answers request 133.
struct BrotherCandidates : Reply<134, raises<FriendView4>, money, food, token, task, battle, friendj_name,
                                 skip<3>, friendj_hero_id, friendj_lv, friendj_power, friendj_slavenum> {};

// Search a player; answers request 135.
struct SearchPlayer : Reply<136, raises<FriendView6>, money, food, token, task, battle, friends_hero_id,
                            friends_lv, friends_power, friends_slavenum> {};

// Gift to a brother; answers request 137.
struct BrotherGift : Reply<138, raises<FriendView7>, frienda_power, frienda_f_value, frienda_num> {};

// Brotherhood proposal; answers request 140.
struct ProposeBrotherhood : Reply<182, raises<FriendView8>, mafr_type> {};

// News list; answers request 142.
struct News : Reply<143, raises<NewsView1>, money, food, token, task, battle, countUpTo<news, 30>, news_type,
                    news_name, news_newstime, news_news> {};

// Answer a brotherhood request; answers request 145.
struct AnswerBrotherhood : Reply<146, raises<NewsView3>, isaddfriend> {};

}  // namespace reply
