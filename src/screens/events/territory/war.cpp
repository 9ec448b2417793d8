/*
 * Answers the questions about the war from global state and keeps nothing itself. Each refusal
 * stops at the first test that fails, so the order of the tests decides which tip the lord reads,
 * and an empty text means that he may go on.
 */
#include "screens/events/territory/war.h"

#include "core/checked.h"
#include "core/state/events.h"
#include "core/state/handover.h"
#include "core/state/lord.h"

namespace screens::events::war {
namespace {

constexpr int kLeastLevel = 50;
constexpr std::string_view kLevelTip = "主公，我军等级不足！达到50级后方可参加领地争夺战！";

}  // namespace

State stateOf(int territory) { return State{core::at(state::manor_fl_type, territory)}; }

State currentState() { return stateOf(state::manor_cur_city); }

// Defenders are stored as 1 and attackers as 2, so 0 and the negative failure codes match neither
// side.
bool hasJoined(Side side) { return state::manor_curcity_type == side + 1; }

std::string_view refusalToEnter(int territory) {
  if (state::manor_xz_time == kNotYetOpen) return "进入主城后开启！";
  switch (stateOf(territory)) {
    case State::Closed: return "主公，当前领地暂未开启！";
    case State::Preparation: return "主公，当前为领地整备状态，不可参战！";
    case State::Battle: return "主公,领地争夺战正在进行中！";
    default: return {};
  }
}

std::string_view refusalToJoin() {
  if (!registering(currentState())) return "当前时间不可参战";
  if (state::level < kLeastLevel) return kLevelTip;
  if (state::manor_curcity_type != kNoSide) return "主公，我军已参加本轮领地争夺战，不可重复参战！";
  return {};
}

std::string_view refusalToSupply(Side side) {
  if (state::level < kLeastLevel) return kLevelTip;
  // This comes before the test of the side itself, so that a lord of the other side gets this tip
  // and not the one for taking no part.
  if (hasJoined(side == kDefenders ? kAttackers : kDefenders))
    return "主公，这是敌方补给处！我军誓死不为叛军！";
  if (!hasJoined(side)) return "主公,您未在此领地参战,无法补给！";
  if (state::food < state::manor_xiaohao) return "主公,军粮不足,无法补给！";
  if (state::manor_c_num == state::manor_t_num) return kSupplyLimitTip;
  return {};
}

}  // namespace screens::events::war
