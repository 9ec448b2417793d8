/*
 * Lays out the arena's waiting view and fills it from the global state. The constructor adds the
 * fixed pictures and texts once; refresh() rewrites just the win rate, the win count and the start
 * caption, so it can be called again after each match.
 */
#include "screens/events/arena/arena_lobby.h"

#include "core/state/events.h"

namespace screens::events {
namespace {

constexpr Picture kLayout[] = {
    {"Background/bg_402398.png", {240, 373}}, {"Background/jingji.png", {240, 389}},
    {"Thing/task_tou.png", {240, 505}},       {"Thing/jingji.png", {240, 633}},
    {"Thing/jingjizhizhan.png", {240, 554}},
};

constexpr Face kStartFace{"Button/bt4_nor.png", "Button/bt4_pre.png"};

}  // namespace

ArenaLobby::ArenaLobby(Callback on_start)
    : start_(add<CaptionedButton>({240, 130}, kStartFace, "", std::move(on_start))) {
  addSprites(kLayout);
  // Either caption may come with the reply.
  askAhead("Button/xianshijingji.png");
  askAhead("Button/wuxianjingji.png");
  addLabel("每两天对上榜主公发放海量军粮!", {.size = 18, .fit = 236}, {240, 505});  // on its 260 band
  addLabel("限时竞技取得胜利可获得内政令牌奖励!\n获胜后开启无限竞技,每次竞技消耗1点体力!", {.size = 18},
           {240, 216});
  // The start button was made with an empty caption, and this call gives it its first.
  refresh();
}

void ArenaLobby::refresh() {
  win_rate_.setText(fmt::format("{}:", state::sports_winning));
  wins_.setNumber(state::sports_winnum);
  start_.setCaption(state::sports_isfirst ? "Button/xianshijingji.png" : "Button/wuxianjingji.png");
}

}  // namespace screens::events
