/*
 * Carries out what happens to a lord: he gains and pays possessions, refills counters with time,
 * tallies deeds, and takes captives, brothers and messages. An id is tried as a currency first,
 * then as a unit in the army, then as an item, and counting and paying follow the same order.
 * Counters and daily tallies move forward in catchUp(), which compares the world's clock with that
 * of its last call. Captives are listed with their master alone but brothers on both sides, so
 * capture(), release(), swear() and breakWith() keep those lists in step.
 */
#include "practice_server/world/lord.h"

#include <algorithm>
#include <utility>

#include "core/checked.h"
#include "core/rules/friends.h"
#include "core/rules/lord.h"
#include "practice_server/world/world.h"

namespace practice {
namespace {

using Counter = Lord::Counter;

// The levels at which one more seat opens.
constexpr std::array kDefenceSeatLevels{20, 80, 150, 280, 480};
constexpr size_t kMostMessages = 30;

// Kept twice under this one type: in the lasting records and in those of the day.
struct Tally {
  std::map<Deed, int> times;
};

// Null for anything but a currency.
auto* purse(auto& lord, int32_t id) {
  // The pointer is const when the lord is, so count() reads through the same choice that give()
  // and spend() write through.
  if (id == item::kRations) return &lord.food;
  if (id == item::kMerit) return &lord.exploit;
  return id == item::kIngots ? &lord.money : nullptr;
}

// A famous one leaves its soul, the others shards.
Reward inPlaceOf(const core::Good& good) {
  if (good.grade() == core::Grade::Famous) return {good.id() + core::kSoulOffset, 1};
  return {good.isGeneral() ? item::kStarSoulShard : item::kDemonSpiritShard,
          good.grade() == core::Grade::Fine ? 10 : 3};
}

int placesOpen(std::span<const int> levels, int level) {
  // The number of levels already reached, so the list must ascend. Level 120 has passed 20 and 80
  // of the defence seats, which makes 2.
  return static_cast<int>(std::ranges::upper_bound(levels, level) - levels.begin());
}

}  // namespace

int Captive::yield() const { return 500 + 10 * lord->level; }

int Captive::output() const {
  constexpr int kMostPeriods = 8;
  // Whole periods count, up to eight, and a clock set back before the capture counts as none. A
  // captive of level 40 held for two and a half hours gives 2 * 900 = 1800, less what was stolen.
  const int64_t periods = std::clamp<int64_t>((lord->world.now() - since) / kPeriod, 0, kMostPeriods);
  return std::max(0, static_cast<int>(periods) * yield() - stolen);
}

int Captive::secondsLeft() const {
  // From 3600 down to 1: at the exact end of a period the next one has begun.
  return kPeriod - static_cast<int>(std::max<int64_t>(0, lord->world.now() - since) % kPeriod);
}

Lord::Lord(World& home, std::string id, Origin from)
    : world(home), account(std::move(id)), origin(from), army(home.catalogue), caught_up_(home.now()) {}

void Lord::did(Deed deed, int times) {
  // Because today() catches up first, a deed just after midnight falls into the new day's tally.
  for (Tally* tally : {&record<Tally>(), &today<Tally>()}) {
    tally->times[deed] = core::saturatingAdd(tally->times[deed], times);
  }
}

int Lord::timesEver(Deed deed) { return record<Tally>().times[deed]; }
int Lord::timesToday(Deed deed) { return today<Tally>().times[deed]; }

int Lord::count(int32_t id) const {
  if (const int* amount = purse(*this, id)) return *amount;
  if (army.find(id)) return 1;
  return items_.contains(id) ? items_.at(id) : 0;
}

Prize Lord::give(Reward reward) {
  if (reward.id <= 0 || reward.count <= 0) return {};
  if (int* amount = purse(*this, reward.id)) {
    *amount = core::saturatingAdd(*amount, reward.count);
    return {reward.id};
  }
  const core::Good good = world.catalogue.good(reward.id);
  if (good.isSoul() || good.kind() == core::Kind::Item) {
    // A few items have a second id; they are kept under the first.
    const int32_t id = good.isSoul() ? reward.id : world.catalogue.named(good.rawName());
    // No item has that name, so nothing is given, and the empty prize says so.
    if (id == 0) return {};
    items_[id] = core::saturatingAdd(items_[id], reward.count);
    army.collected.insert(id);
    return {reward.id};
  }
  if (!good.isGeneral() && !good.isEquipment()) return {};
  if (!army.find(reward.id)) return {army.add(reward.id).id};
  const Reward instead = inPlaceOf(good);
  // This goes no deeper than one call, since what comes in place of a unit is a soul or shards,
  // not another unit.
  give(instead);
  return {reward.id, instead.id, instead.count};
}

void Lord::giveAll(std::span<const Reward> rewards) {
  for (const Reward reward : rewards) give(reward);
}

bool Lord::spend(Reward price) {
  if (price.count < 0 || count(price.id) < price.count) return false;
  // A price of 0 must end here, or the branch for units below would take the unit away.
  if (price.count == 0) return true;
  if (int* amount = purse(*this, price.id)) {
    *amount -= price.count;
  } else if (army.find(price.id)) {
    army.remove(price.id);
  } else {
    items_[price.id] -= price.count;
    if (items_[price.id] == 0) items_.erase(price.id);
  }
  if (price.id == item::kIngots) did(Deed::IngotsSpent, price.count);
  return true;
}

bool Lord::use(int32_t id) {
  if (id < item::kGranary || id > item::kDecree || !spend({id})) return false;
  const auto restore = [this](Counter counter, int percent) {
    const Refill gauge = refill(counter);
    // The value is a reference, so this writes the lord's own field. With a most of 100, half a
    // refill lifts 70 to 100, not 120, while a value of 130, already above the most, stays.
    gauge.value = std::max(gauge.value, std::min(gauge.most, gauge.value + gauge.most * percent / 100));
  };
  if (id == item::kGranary) give({item::kRations, 15000});
  if (id == item::kBronzeTruce) extendTruce(kHour);
  if (id == item::kGoldTruce) extendTruce(12 * kHour);
  if (id == item::kSmallEnergyPill) restore(Counter::Energy, 50);
  if (id == item::kLargeEnergyPill) restore(Counter::Energy, 100);
  if (id == item::kSmallStaminaPill) restore(Counter::Stamina, 50);
  if (id == item::kLargeStaminaPill) restore(Counter::Stamina, 100);
  if (id == item::kDecree) restore(Counter::Tokens, 100);
  return true;
}

bool Lord::spendAll(std::span<const Reward> prices) {
  // The same id may come twice. With 10 owned, two prices of 6 add up to 12 and are refused before
  // anything is taken; once all have passed, no single spend can fail.
  std::map<int32_t, int64_t> totals;
  for (const Reward price : prices) {
    if (price.count < 0) return false;
    totals[price.id] += price.count;
    if (totals[price.id] > count(price.id)) return false;
  }
  for (const Reward price : prices) spend(price);
  return true;
}

bool Lord::gainExp(int amount) {
  const int before = level;
  // The need is taken off at the old level before the level rises, since expNeeded() depends on
  // it. One large gain can bring several levels.
  for (exp = core::saturatingAdd(exp, amount); exp >= expNeeded(); ++level) exp -= expNeeded();
  if (level == before) return false;
  task = std::max(task, mostEnergy());
  return true;
}

Lord::Refill Lord::refill(Counter counter) {
  if (counter == Counter::Tokens) return {token, kMostTokens, core::tokenPeriod(level), Bonus::Tokens};
  if (counter == Counter::Energy) return {task, mostEnergy(), core::taskPeriod(level), Bonus::Energy};
  return {battle, kMostStamina, core::battlePeriod(level), Bonus::Stamina};
}

int Lord::secondsUntilFull(Counter counter) {
  const Refill state = refill(counter);
  return std::max(
      0, (state.most - state.value) * state.period - core::toInt(refilled_[static_cast<int>(counter)]));
}

void Lord::catchUp() {
  const int64_t before = std::exchange(caught_up_, world.now());
  // Any other day counts, even an earlier one after the clock was set back. References that
  // today() gave out before are dead after this.
  if (World::dayOf(before) != world.day()) todays_records_.clear();
  if (caught_up_ <= before) return;

  for (const Counter counter : {Counter::Tokens, Counter::Energy, Counter::Stamina}) {
    const Refill state = refill(counter);
    // The gathered seconds are stretched instead of the period: a bonus of 40 turns 600 seconds
    // into 600 * 200 / 160 = 750.
    double& seconds = refilled_[static_cast<int>(counter)];
    // Each per cent of bonus saves half a per cent of the time.
    seconds += static_cast<double>(caught_up_ - before) * 200 / (200 - army.bonus(state.bonus));
    // What is left over stays for the next call: 1300 seconds at a period of 600 give two points
    // and leave 100.
    for (; state.value < state.most && seconds >= state.period; seconds -= state.period) ++state.value;
    // A full counter saves up no time, so it cannot refill at once when it is next spent.
    if (state.value >= state.most) seconds = 0;
  }
}

int Lord::truceLeft() const { return core::saturate(std::max<int64_t>(0, truceUntil - world.now())); }
// Adds to what is left, and a truce long over counts as 0: ten minutes left and an hour more make
// seventy.
void Lord::extendTruce(int seconds) { truceUntil = world.now() + truceLeft() + seconds; }

int Lord::seatLimit() const { return Army::kCampSeats + placesOpen(kDefenceSeatLevels, level); }
int Lord::captiveLimit() const { return placesOpen(core::friendcaptrue_open, level); }
int Lord::brotherLimit() const { return placesOpen(core::friend_friend, level); }

Lord* Lord::master() const {
  for (Lord* other : world.lords()) {
    if (std::ranges::count(other->captives, this, &Captive::lord)) return other;
  }
  return nullptr;
}

void Lord::capture(Lord& other) {
  if (Lord* former = other.master()) former->release(other);
  // Frees the captor if he was the other's captive, so that two lords never hold each other.
  other.release(*this);
  captives.push_back({&other, world.now()});
}

void Lord::release(const Lord& captive) {
  std::erase_if(captives, [&](const Captive& held) { return held.lord == &captive; });
}

Brother* Lord::brother(const Lord& other) {
  const auto found = std::ranges::find(brothers, &other, &Brother::lord);
  return found == brothers.end() ? nullptr : &*found;
}

void Lord::swear(Lord& other, int intimacy) {
  if (&other == this || brother(other)) return;
  brothers.push_back({&other, intimacy});
  other.brothers.push_back({this, intimacy});
}

void Lord::breakWith(Lord& other) {
  std::erase_if(brothers, [&](const Brother& sworn) { return sworn.lord == &other; });
  std::erase_if(other.brothers, [&](const Brother& sworn) { return sworn.lord == this; });
}

void Lord::tell(Message::Kind kind, const core::Gb& sender, const core::Gb& text) {
  messages.insert(messages.begin(), {kind, sender, text, world.now()});
  // One message came in, so dropping the oldest one is enough to keep the limit.
  if (messages.size() > kMostMessages) messages.pop_back();
  unread = core::countIn(messages, unread + 1);
}

}  // namespace practice
