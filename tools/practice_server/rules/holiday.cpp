// The holiday events: logins, supply packs, the day's tasks, the exchange, the change of element, and the
// treasure hunt and the wish, which are open at any hour.
#include "core/rules/holiday.h"

#include <fmt/core.h>

#include <chrono>
#include <set>

#include "core/checked.h"
#include "core/protocol/replies/entry.h"
#include "core/protocol/replies/shop.h"
#include "core/protocol/requests/shop.h"
#include "practice_server/features.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

using core::Grade;
using core::u2a;

// The day's tasks and the exchange share these three states, and the numbers go to the client as
// they are. Goods are handed out from kClaimable alone, so a row that is short or already claimed
// gives nothing.
constexpr int kNotMet = 0;
constexpr int kClaimable = 1;
constexpr int kClaimed = 2;

// A day is counted from 1 January 1970, so day 31 is 1 February 1970 and dayOfMonth gives 1 for
// it.
std::chrono::year_month_day dateOf(int day) { return std::chrono::sys_days(std::chrono::days(day)); }
int dayOfMonth(int day) { return static_cast<int>(unsigned{dateOf(day).day()}); }

// The rows that were claimed today.
struct Claims {
  // Rows are kept in sets because inserting one also tells whether it was there before, which
  // claimPack relies on.
  std::set<int> packs;
  std::set<int> tasks;
  std::set<int> offers;
};

// The month's logins. The veteran has not missed a day so far.

struct Logins {
  // Today is already counted in a new record: on the 14th a veteran starts with 14 days and any
  // other lord with 1. As last_day is today, countLogin adds nothing more until the date changes.
  explicit Logins(Lord& lord)
      : last_day(lord.world.day()), days(lord.isVeteran() ? dayOfMonth(last_day) : 1) {}

  // Indexes the milestones without a check, so the row must be in range. A claimed row stays
  // claimed whatever the count of days is.
  int stateOf(int row) const {
    if (claimed.contains(row)) return core::kLoginClaimed;
    return days >= core::kLoginMilestones[row].days ? core::kLoginClaimable : core::kLoginNotMet;
  }

  int last_day;
  int days;
  std::set<int> claimed;
};

// Brings the record up to today before anyone reads it. The hub, the list and the claim all come
// through here, so it must be harmless to call many times a day.
Logins& countLogin(Lord& lord) {
  Logins& logins = lord.record<Logins>();
  const int today = lord.world.day();
  // In a new month the count goes to 0 and not to 1, because the line below still adds today. With
  // 20 days on 31 January, a login on 1 February gives 0 and then 1.
  if (dateOf(today).month() != dateOf(logins.last_day).month()) {
    logins.days = 0;
    logins.claimed.clear();
  }
  // The exchange stores today and hands back the former day, so the first call of a day adds one
  // and later calls add none. Days that were missed add nothing: logins on the 3rd and the 6th
  // count as two.
  if (std::exchange(logins.last_day, today) != today) ++logins.days;
  return logins;
}

void showLogins(Session& s) {
  const Logins& logins = countLogin(s.lord);
  auto tab = with<reply::MonthlyLogin, state::land_day>(logins.days);
  for (int row = 0; row < std::ssize(core::kLoginMilestones); ++row)
    tab.set<state::land_num>(row, logins.stateOf(row));
  s.reply(tab);
}

void claimLogin(Session& s, const request::ClaimLoginReward& claim) {
  Logins& logins = countLogin(s.lord);
  // The range is tested first because stateOf indexes with the row. A refused claim gets no reply.
  if (!core::inRange(core::kLoginMilestones, claim.row) || logins.stateOf(claim.row) != core::kLoginClaimable)
    return;
  logins.claimed.insert(claim.row);
  s.lord.give(core::kLoginMilestones[claim.row].reward);
  s.lord.give({item::kRations, core::kLoginMilestones[claim.row].rations});
  // This deed is also what one of the new-player tasks waits for.
  s.lord.did(Deed::LoginGift);
}

// The supply packs.

constexpr std::array<std::array<Reward, 3>, 2> kPackGoods{{
    {{{item::kSmallEnergyPill, 2}, {item::kSmallStaminaPill, 2}, {item::kCopperKey, 1}}},
    {{{item::kGoldKey, 1}, {item::kDecree, 2}, {item::kLargePrayerStone, 1}}},
}};

// Each pack can be claimed 30 times. The number falls with a claim and not with the calendar, so a
// day without a claim costs nothing.
struct PackDays {
  std::array<int, 2> left{30, 30};
};

// The count is capped at the goal, so the progress shown stops there however many ingots were
// bought.
int packProgress(Lord& lord, int pack) {
  return std::min(lord.timesEver(Deed::IngotsBought), core::kSupplyPackGoals[pack]);
}

// The reply has a separate set of fields for each pack. The template arguments name the fields to
// fill, while the pack number picks the goods and the lord's progress.
template <auto& Ids, auto& Counts, auto& Progress, auto& DaysLeft, auto& Claimed>
void fillPack(reply::SupplyPacks& tab, Lord& lord, int pack) {
  for (int k = 0; const Reward& goods : kPackGoods[pack]) {
    tab.set<Ids>(k, goods.id);
    // The index moves on here, after both fields of the same goods have been set.
    tab.set<Counts>(k++, goods.count);
  }
  tab.set<Progress>(packProgress(lord, pack));
  tab.set<DaysLeft>(lord.record<PackDays>().left[pack]);
  tab.set<Claimed>(lord.today<Claims>().packs.contains(pack));
}

void showPacks(Session& s) {
  using namespace state;
  reply::SupplyPacks tab;
  fillPack<hol_bag_res_id, hol_bag_num, hol_bag_money, hol_bag_daynum, hol_bag_yorn>(tab, s.lord, 0);
  fillPack<hol_bag_res_id2, hol_bag_num2, hol_bag_money2, hol_bag_daynum2, hol_bag_yorn2>(tab, s.lord, 1);
  s.reply(tab);
}

// Serves both claim requests, and its result is the flag they send back. It changes nothing until
// the goal, the days left and today's claim have been checked.
bool claimPack(Lord& lord, int pack) {
  int& days_left = lord.record<PackDays>().left[pack];
  if (packProgress(lord, pack) < core::kSupplyPackGoals[pack] || days_left == 0) return false;
  // Testing and marking are one step here, so it has to follow the checks above: otherwise a
  // refused claim would use up the day.
  if (!lord.today<Claims>().packs.insert(pack).second) return false;
  --days_left;
  lord.giveAll(kPackGoods[pack]);
  return true;
}

// The day's tasks, from the easiest to the hardest.

struct Task {
  std::string_view text;
  std::optional<Deed> deed;  // being here is enough for one without
  // The goal for the deed's count, in ingots for the spending task. percentDone divides by it, so
  // it must not be zero.
  int times;
  Reward reward;
};

// The position in this table is the row that the client claims and the key kept in Claims, and one
// more than it is shown as the difficulty.
constexpr std::array<Task, 5> kTasks{{
    {"巡视主城,查看今日活动", {}, 1, {item::kSmallEnergyPill, 1}},
    {"在许愿树下许愿1次", Deed::Wish, 1, {item::kSilk, 2}},
    {"在商城开启宝箱2次", Deed::OpenBox, 2, {item::kSmallPrayerStone, 1}},
    {"出兵征伐5次", Deed::Attack, 5, {item::kDecree, 1}},
    {"消耗500元宝", Deed::IngotsSpent, 500, {item::kGoldKey, 1}},
}};

// The count is capped before the division, so the result stays within 100. Division rounds down,
// so 100 means truly done: 499 of 500 ingots give 99, and 3 of 5 attacks give 60.
int percentDone(Lord& lord, const Task& task) {
  return task.deed ? 100 * std::min(lord.timesToday(*task.deed), task.times) / task.times : 100;
}

int taskState(Lord& lord, int row) {
  if (lord.today<Claims>().tasks.contains(row)) return kClaimed;
  return percentDone(lord, kTasks[row]) == 100 ? kClaimable : kNotMet;
}

void showTasks(Session& s) {
  reply::HolidayTasks tab;
  for (int row = 0; row < std::ssize(kTasks); ++row) {
    const Task& task = kTasks[row];
    const std::string prize = s.world.catalogue.good(task.reward.id).name();
    tab.set<state::day_difficulty>(row, row + 1);
    tab.set<state::day_gain>(row, u2a(task.text));
    tab.set<state::day_award>(row, u2a(fmt::format("奖励:{}*{}", prize, task.reward.count)));
    tab.set<state::day_degree>(row, percentDone(s.lord, task));
    tab.set<state::day_type>(row, taskState(s.lord, row));
  }
  s.reply(tab);
}

void claimTask(Session& s, const request::ClaimHolidayTask& claim) {
  // The range test shields taskState, which indexes kTasks. Asking for the state again here keeps
  // a task from paying twice in a day.
  const bool granted = core::inRange(kTasks, claim.row) && taskState(s.lord, claim.row) == kClaimable;
  if (granted) {
    s.lord.today<Claims>().tasks.insert(claim.row);
    s.lord.give(kTasks[claim.row].reward);
    s.lord.did(Deed::EventTask);
  }
  // A refusal is answered too, with the flag false.
  s.reply(with<reply::ClaimHolidayTask, state::day_win>(granted));
}

// The exchange. Each offer is good once a day.

struct Offer {
  std::string_view name;
  Reward wanted;
  // Paid on top of the wanted goods.
  int rations;
  // An id from kFirstTreasureBox upwards stands for a piece of famous equipment, which exchange
  // draws in its place.
  Reward goods;
};

constexpr std::array<Offer, 4> kOffers{{
    {"锦缎换珍宝", {item::kSilk, 10}, 5000, {core::kFirstTreasureBox, 1}},
    {"美玉换金钥", {item::kJade, 5}, 3000, {item::kGoldKey, 1}},
    {"金条换灵石", {item::kGoldBar, 20}, 20000, {item::kHeavenStone, 10}},
    {"琥珀换政令", {item::kAmber, 3}, 1000, {item::kDecree, 2}},
}};

// Looks at the wanted goods only. Whether the rations suffice is settled by spendAll in exchange.
int offerState(Lord& lord, int row) {
  if (lord.today<Claims>().offers.contains(row)) return kClaimed;
  return lord.count(kOffers[row].wanted.id) >= kOffers[row].wanted.count ? kClaimable : kNotMet;
}

void showOffers(Session& s) {
  // The date shown is always a week ahead of the current day, so on 28 January it reads 2月4日.
  const auto last_day = dateOf(s.world.day() + 7);
  const core::Gb deadline =
      u2a(fmt::format("{}月{}日", unsigned{last_day.month()}, unsigned{last_day.day()}));
  auto tab = with<reply::ExchangeOffers, state::huodongnum>(static_cast<int>(kOffers.size()));
  for (int row = 0; row < std::ssize(kOffers); ++row) {
    const Offer& offer = kOffers[row];
    tab.set<state::free_name>(row, u2a(offer.name));
    tab.set<state::free_time>(row, deadline);
    tab.set<state::free_want_id>(row, offer.wanted.id);
    tab.set<state::free_want_num1>(row, offer.wanted.count);
    tab.set<state::free_want_num2>(row, s.lord.count(offer.wanted.id));
    tab.set<state::free_res_id>(row, offer.goods.id);
    tab.set<state::free_num>(row, offer.goods.count);
    tab.set<state::free_food>(row, offer.rations);
    tab.set<state::free_type>(row, offerState(s.lord, row));
  }
  s.reply(tab);
}

// Returns an empty prize for a bad row, an offer already used today, or a price that cannot be
// paid.
Prize exchange(Lord& lord, int row) {
  if (!core::inRange(kOffers, row) || offerState(lord, row) != kClaimable) return {};
  const Offer& offer = kOffers[row];
  // Payment comes before the claim is recorded, so a lord who is short of something can still use
  // the offer later in the day.
  if (!lord.spendAll(std::array{offer.wanted, Reward{item::kRations, offer.rations}})) return {};
  lord.today<Claims>().offers.insert(row);
  if (offer.goods.id >= core::kFirstTreasureBox)
    return lord.give({lord.world.draw(equipment(Grade::Famous))});
  lord.give(offer.goods);
  // Items get no card.
  return {0, offer.goods.id, offer.goods.count};
}

// The change of element.

constexpr int kIngotsPerConversion = 1000;

struct Conversions {
  int used = 0;
};

// The veteran starts with 3400 ingots to his credit, which makes three conversions and 400 towards
// the fourth. The sum saturates, so a huge count cannot overflow.
int ingotsTowardsConversions(Lord& lord) {
  return core::saturatingAdd(lord.timesEver(Deed::IngotsSpent), lord.isVeteran() ? 3400 : 0);
}

// Conversions are worked out from the ingots spent and not stored: 5200 ingots with 2 used leave 5
// - 2 = 3.
int conversionsLeft(Lord& lord) {
  return ingotsTowardsConversions(lord) / kIngotsPerConversion - lord.record<Conversions>().used;
}

void showConversions(Session& s) {
  s.reply(with<reply::FiveElements, state::wx_r_num, state::wx_plan, state::wx_maxplan>(
      conversionsLeft(s.lord), ingotsTowardsConversions(s.lord) % kIngotsPerConversion,
      kIngotsPerConversion));
}

// Trades an idle good for the same one with another element. Every refusal comes before the first
// change, so a failed order uses up nothing.
Prize convert(Lord& lord, const request::ConvertElement& order) {
  const int row = static_cast<int>(order.target);
  // The good must be in the army and hold no seat, since it is removed below.
  const bool idle = lord.army.find(order.good) && !lord.army.seatOf(order.good);
  if (!idle || !core::inRange(core::kElementRows, row) || conversionsLeft(lord) < 1) return {};
  ++lord.record<Conversions>().used;
  lord.army.remove(order.good);
  // The id comes from the request, so it can still be used after the good has left the army.
  return lord.give({withElement(order.good, static_cast<int>(core::kElementRows[row]))});
}

// The treasure hunt and the wish.

template <Deed kDeed>
struct Cycle {
  int choice = core::hope::kNoChoice;
  // Days used in this cycle. They need not follow one another, as a missed day does not reset the
  // count.
  int days = 0;
};

// A finished cycle stays in view for the rest of its day.
template <Deed kDeed>
Cycle<kDeed>& cycleOf(Lord& lord) {
  // The deed is part of the record's type, so the hunt and the wish each keep a cycle of their
  // own.
  auto& cycle = lord.record<Cycle<kDeed>>();
  if (cycle.days == core::hope::kDays && lord.timesToday(kDeed) == 0) cycle = {};
  return cycle;
}

template <Deed kDeed, class Reply>
void showCycle(Session& s) {
  const auto& cycle = cycleOf<kDeed>(s.lord);
  s.reply(with<Reply, state::hope_country, state::hope_day, state::hope_ishope>(
      cycle.choice, cycle.days, s.lord.timesToday(kDeed) > 0 ? core::hope::kDoneToday : 1));
}

template <Deed kDeed>
Prize hope(Lord& lord, core::Kind kind, int choice) {
  // A second try on the same day and a choice out of range get the same code.
  if (lord.timesToday(kDeed) > 0 || choice < 0 || choice >= core::hope::kChoices)
    return {core::hope::kOutOfHours};
  auto& cycle = cycleOf<kDeed>(lord);
  // The first day fixes the choice for the whole cycle. Later requests must still send one in
  // range, but it is not used.
  if (cycle.days == 0) cycle.choice = choice;
  // This must come after cycleOf, which clears a finished cycle only while the deed has not been
  // done today. Recorded earlier, it would keep the old cycle, and the days would run past kDays.
  lord.did(kDeed);
  if (++cycle.days < core::hope::kDays) return {};
  // The choice counts from 0, while the draw is given a number that starts at 1.
  return lord.give({lord.world.draw({kind, cycle.choice + 1, Grade::Famous})});
}

template <class Reply>
void replyWithPrize(Session& s, const Prize& prize) {
  // An empty prize is sent as well, so the client gets an answer even when nothing was won.
  Reply result;
  fillPrize(result, prize);
  s.reply(result);
}

}  // namespace

void addHolidayRules(Zone& zone) {
  // Opening the hub is enough to count the day's login. The reply itself is left as it is.
  zone.amend<reply::Hub>([](Session& s, reply::Hub&) { countLogin(s.lord); });
  zone.on<request::LoginRewards>(showLogins);
  zone.on<request::ClaimLoginReward>(claimLogin);

  zone.on<request::SupplyPacks>(showPacks);
  zone.on<request::ClaimFirstSupplyPack>(
      [](Session& s) { s.reply(with<reply::ClaimSmallPack, state::is_get_yorn>(claimPack(s.lord, 0))); });
  zone.on<request::ClaimSecondSupplyPack>(
      [](Session& s) { s.reply(with<reply::ClaimLargePack, state::is_get_yorn2>(claimPack(s.lord, 1))); });

  zone.on<request::HolidayTasks>(showTasks);
  zone.on<request::ClaimHolidayTask>(claimTask);

  zone.on<request::HolidayExchanges>(showOffers);
  zone.on<request::HolidayExchange>([](Session& s, const request::HolidayExchange& asked) {
    replyWithPrize<reply::Exchange>(s, exchange(s.lord, asked.row));
  });

  zone.on<request::ElementConversions>(showConversions);
  zone.on<request::ConvertElement>([](Session& s, const request::ConvertElement& asked) {
    replyWithPrize<reply::ConvertElement>(s, convert(s.lord, asked));
  });

  // The hunt and the wish share their rules and differ in the deed, the reply and the prize:
  // equipment for the hunt, a general for the wish.
  zone.on<request::TreasureHunt>(showCycle<Deed::Hunt, reply::TreasureHunt>);
  zone.on<request::HuntTreasure>([](Session& s, const request::HuntTreasure& asked) {
    replyWithPrize<reply::Hunt>(s, hope<Deed::Hunt>(s.lord, core::Kind::Equipment, asked.choice));
  });
  zone.on<request::Wishes>(showCycle<Deed::Wish, reply::Wish>);
  zone.on<request::MakeWish>([](Session& s, const request::MakeWish& asked) {
    replyWithPrize<reply::MakeWish>(s, hope<Deed::Wish>(s.lord, core::Kind::General, asked.choice));
  });
}

}  // namespace practice
