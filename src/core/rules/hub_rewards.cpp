/*
 * Looks up the three rewards of a new player's task by its number and, on the single zone, lowers
 * the ingots among them. The table itself stays as it is, because the cut is made on a copy.
 */
#include "core/rules/hub_rewards.h"

#include "core/checked.h"

namespace core {
namespace {

using namespace item;
using Rewards = std::array<Reward, 3>;

constexpr int32_t kBeautyTrapBook = skillBook(0);
constexpr int32_t kSoulSlashBook = skillBook(1);

constexpr Rewards kUsual{{{kRations, 3000}, {kMerit, 100}, {kIngots, 30}}};
constexpr Rewards kForALook{{{kRations, 1000}, {kMerit, 50}, {kIngots, 20}}};

// The row is the task's number, from 0. Ingots must stand third in a row, since the single zone's
// cut looks at the last reward alone.
constexpr std::array<Rewards, kNewPlayerTasks> kTaskRewards{{
    {{{kRations, 5000}, {kStarSoulStone, 30}, {kSmallStaminaPill, 10}}},
    {{{kRations, 1000}, {kSilverKey, 1}, {kCopperKey, 2}}},
    {{{kRations, 2000}, {kGoldKey, 1}, {kLargePrayerStone, 1}}},
    {{{kRations, 2000}, {kMerit, 50}, {kIngots, 30}}},
    kUsual,
    {{{kRations, 5000}, {kSmallPrayerStone, 3}, {kSmallEnergyPill, 10}}},
    kForALook,
    {{{kRations, 3000}, {kMerit, 100}, {kSoulSlashBook, 2}}},
    {{{kRations, 1000}, {kMerit, 50}, {kLargeGeneralExp, 16}}},
    kUsual,
    kUsual,
    kUsual,
    {{{kRations, 5000}, {kSmallStaminaPill, 5}, {kSmallEquipmentExp, 30}}},
    kUsual,
    kForALook,
    kUsual,
    kForALook,
    {{{kRations, 3000}, {kDecreeShard, 10}, {kIngots, 30}}},
    {{{kRations, 5000}, {kDemonSpiritStone, 30}, {kLargeEquipmentExp, 5}}},
    kUsual,
    {{{kRations, 3000}, {kBeautyTrapBook, 10}, {kIngots, 30}}},
    {{{kRations, 5000}, {kSilverKey, 2}, {kCopperKey, 5}}},
    {{{kRations, 5000}, {kGoldBar, 1}, {kHeavenStone, 1}}},
    {{{kRations, 30000}, {kGoldKey, 2}, {kIngots, 198}}},
}};

constexpr int kLastIngotsOnSingleZone = 100;

}  // namespace

std::array<Reward, 3> newPlayerRewards(int task, Channel channel) {
  Rewards rewards = at(kTaskRewards, task, {{{0, 0}, {0, 0}, {0, 0}}});
  if (Reward& last = rewards.back(); channel == Channel::SingleZone && last.id == kIngots) {
    // Half of the usual 30 ingots is 15, and of 20 it is 10. The last task, number 23, goes from
    // 198 to 100 instead of 99.
    last.count = task == kNewPlayerTasks - 1 ? kLastIngotsOnSingleZone : last.count / 2;
  }
  return rewards;
}

}  // namespace core
