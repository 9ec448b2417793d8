// The rules of the territory war: what a territory's state means, and when a lord is turned away.
#pragma once

#include <string_view>

namespace screens::events::war {

constexpr int kTerritories = 8;
constexpr int kNotYetOpen = -1;  // in `manor_xz_time`

// The war is fought twice a day.
enum class State {
  Closed,
  Preparation,
  Registration,
  Supply,
  Battle,
  EveningRegistration = 12,
  EveningSupply,
};

constexpr bool registering(State state) {
  return state == State::Registration || state == State::EveningRegistration;
}
constexpr bool supplying(State state) { return state == State::Supply || state == State::EveningSupply; }

enum Side { kDefenders, kAttackers };

// `manor_curcity_type` is one of these, or the side joined plus 1.
constexpr int kNoSide = 0;
constexpr int kJoinFailed = -1;
constexpr int kSideFull = -2;

State stateOf(int territory);
// These speak of the territory whose detail was asked for.
State currentState();
bool hasJoined(Side side);

constexpr std::string_view kSupplyLimitTip = "主公，本次可补给次数已达上限！";

// Each gives the tip that refuses, or nothing.
std::string_view refusalToEnter(int territory);
std::string_view refusalToJoin();
std::string_view refusalToSupply(Side side);

}  // namespace screens::events::war
