// The daily tasks, which count what the other features report with `Lord::did`.
#include "core/checked.h"
#include "core/protocol/replies/entry.h"
#include "core/protocol/replies/shop.h"
#include "core/protocol/requests/shop.h"
#include "practice_server/features.h"
#include "practice_server/rules/milestones.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

// A row pairs a deed with the number of times it must be done today and what that earns. Claims
// are remembered by deed and not by row, so each deed may stand in the table just once: two rows
// with one deed would be claimed together.
struct Task {
  Deed deed;
  int times;
  Reward reward;
};

// A row's place here is its number in the replies and in the claim request, so moving a row
// changes what a client's number means.
constexpr Task kTasks[] = {
    {Deed::InteriorOrder, 1, {item::kDecreeShard, 2}},
    {Deed::TreasureBox, 1, {item::kLargeStaminaPill, 1}},
    {Deed::EventTask, 3, {item::kSmallStaminaPill, 2}},
    {Deed::CollectionReward, 1, {item::kSmallEnergyPill, 2}},
    {Deed::OpenBox, 1, {item::kSmallPrayerShard, 3}},
    {Deed::Harvest, 2, {item::kSmallStaminaPill, 1}},
    {Deed::Steal, 20, {item::kLargeEnergyPill, 1}},
    {Deed::Hunt, 1, {item::kDemonSpiritShard, 8}},
    {Deed::Wish, 1, {item::kStarSoulShard, 8}},
    {Deed::Attack, 30, {item::kMerit, 100}},
    {Deed::Arena, 5, {item::kSilk, 1}},
    {Deed::Lair, 5, {item::kWindStone, 1}},
    {Deed::MarketRefresh, 1, {item::kIngots, 15}},
    {Deed::BossFight, 1, {item::kMerit, 100}},
    {Deed::MountainRoll, 30, {item::kRainStone, 1}},
    {Deed::TerritoryJoin, 1, {item::kRations, 5000}},
    {Deed::TerritorySupply, 1, {item::kRations, 5000}},
};

struct ClaimedTasks {
  std::set<Deed> deeds;
};

// Derived anew on every call from today's count, the goal and the claim, so no state is stored
// that could fall out of step.
Milestone stateOf(Lord& lord, const Task& task) {
  return milestone(lord.timesToday(task.deed), task.times,
                   lord.today<ClaimedTasks>().deeds.contains(task.deed));
}

void list(Session& s) {
  reply::DailyTasks tasks;
  for (int row = 0; const Task& task : kTasks) {
    tasks.set<state::everyday_plan>(row, s.lord.timesToday(task.deed));
    // The row moves on in this second call, so both fields of a task land in the same place.
    tasks.set<state::everyday_wanc>(row++, stateOf(s.lord, task));
  }
  s.reply(tasks);
}

void claim(Session& s, const request::ClaimDailyTask& asked) {
  // A number outside the table gets an empty reply before it is used as an index.
  if (!core::inRange(kTasks, asked.task)) return s.reply(reply::ClaimDailyTask{});
  const Task& task = kTasks[asked.task];
  // Recording the deed is what stops a second reward, as the state is worked out from that record.
  if (stateOf(s.lord, task) == kClaimable) {
    s.lord.today<ClaimedTasks>().deeds.insert(task.deed);
    s.lord.give(task.reward);
  }
  // Worked out again after the claim, so the reply shows how the task stands now, whether or not
  // anything was given.
  s.reply(with<reply::ClaimDailyTask, state::everyday_wanc>(stateOf(s.lord, task)));
}

void markHub(Session& s, reply::Hub& hub) {
  hub.set<state::main_everyday>(
      std::ranges::any_of(kTasks, [&](const Task& task) { return stateOf(s.lord, task) == kClaimable; }));
}

}  // namespace

void addDailyTaskRules(Zone& zone) {
  zone.on<request::DailyTasks>(list);
  zone.on<request::ClaimDailyTask>(claim);
  zone.amend<reply::Hub>(markHub);
}

}  // namespace practice
