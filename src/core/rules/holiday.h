// What client and server must agree on about the holiday events.
#pragma once

#include <array>

#include "core/tables/good_id.h"
#include "core/tables/items.h"

namespace core {

struct LoginMilestone {
  int days;
  Reward reward;
  int rations;
};

constexpr std::array<LoginMilestone, 7> kLoginMilestones{{
    {1, {item::kSmallEnergyPill, 3}, 2000},
    {3, {item::kSmallStaminaPill, 3}, 5000},
    {5, {item::kSilk, 5}, 10000},
    {10, {item::kWindStone, 5}, 15000},
    {15, {item::kDecree, 2}, 20000},
    {20, {item::kGoldKey, 1}, 28000},
    {25, {item::kIngots, 500}, 40000},
}};

// The milestones' states, which are not numbered like those of other lists.
enum LoginState { kLoginClaimed, kLoginClaimable, kLoginNotMet };

// The ingots to recharge for each supply pack.
constexpr std::array<int, 2> kSupplyPackGoals{300, 3000};

// An offer whose reward has this id, or a greater one, gives a treasure box.
constexpr int32_t kFirstTreasureBox = 100'000'001;

// The elements as lists show them, and as a conversion names its target.
constexpr std::array<Element, 5> kElementRows{Element::Metal, Element::Wood, Element::Water, Element::Fire,
                                              Element::Earth};

// The treasure hunt and the wish.
namespace hope {
constexpr int kDays = 3;
constexpr int kChoices = 4;
constexpr int kNoChoice = -1;
constexpr int kDoneToday = 2;    // in `hope_ishope`
constexpr int kOutOfHours = -1;  // in place of the prize
}  // namespace hope

}  // namespace core
