// The lord's captives and their harvests, his sworn brothers and their gifts, and the search for more.
#include "core/rules/friends.h"

#include "core/protocol/replies/social.h"
#include "core/protocol/requests/social.h"
#include "practice_server/features.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

// Sent in the field for the level, where it tells the client that the search found nobody.
constexpr int kNotFound = -1;
// Among the rivals, in the order in which they come.
constexpr std::array kThieves{8, 9, 5, 2, 1};

void listCaptives(Session& s) {
  reply::Captives list;
  for (int slot = 0; const Captive& captive : s.lord.captives) {
    const Lord& other = *captive.lord;
    list.set<state::friend_name>(slot, other.name);
    list.set<state::friend_slavelv>(slot, other.level);
    list.set<state::friend_slavepower>(slot, other.army.power());
    // Two heroes go to each captive, side by side: the captive in slot 1 fills places 2 and 3, the
    // second of them with his leader in defence.
    list.set<state::friend_hero_id>(2 * slot, other.army.leader());
    list.set<state::friend_hero_id>(2 * slot + 1, other.army.leader(Camp::Defence));
    list.set<state::friend_outpot>(slot, captive.output());
    list.set<state::friend_surplus>(slot, captive.secondsLeft());
    list.set<state::friend_every_out>(slot, captive.yield());
    // The slot moves on in the last call of the round, so a field added below this one would land
    // in the next captive's place.
    list.set<state::friend_every_time>(slot++, Captive::kPeriod);
  }
  s.reply(list);
}

// Rivals rob only the first captive: one more for each period that his harvest has waited, a tenth of a yield
// each.
int rob(reply::Harvest& report, const World& world, const Captive& captive) {
  // Whole numbers, so a yield of 95 makes a share of 9.
  const int share = captive.yield() / 10;
  int row = 0;
  // The output divided by the yield is the number of thieves, up to the length of `kThieves`. With
  // a yield of 100 and an output of 350, three come and take 10 each. `harvest` turns away an
  // output of zero before it calls this.
  for (const int rival : core::firstOf(kThieves, captive.output() / captive.yield())) {
    const Lord& thief = *world.rivals()[rival];
    report.set<state::friendt_name>(row, thief.name);
    report.set<state::friendt_num>(row, 1);
    report.set<state::friendt_food>(row, share);
    report.set<state::friendt_lv>(row, thief.level);
    report.set<state::friendt_power>(row, thief.army.power());
    report.set<state::friendt_hero_id>(2 * row, thief.army.leader());
    report.set<state::friendt_hero_id>(2 * row++ + 1, thief.army.leader(Camp::Defence));
  }
  // By now `row` is the number of thieves, so the three above take 30 in all.
  return row * share;
}

void harvest(Session& s, const request::Harvest& asked) {
  reply::Harvest report;
  // Captives are matched by the address of their lord. A name that nobody bears gives null, which
  // matches none of them.
  const auto captive = std::ranges::find(s.lord.captives, s.world.named(asked.captive), &Captive::lord);
  if (captive == s.lord.captives.end() || captive->output() == 0) return s.reply(report);

  // Robbery comes first and is booked in `stolen`, so that the report and the rations below are
  // read from the captive after his loss. Only the first in the list is robbed.
  if (captive == s.lord.captives.begin()) captive->stolen += rob(report, s.world, *captive);
  report.set<state::friendt_stealfood>(captive->stolen);
  report.set<state::friendt_slavereap>(captive->output());
  // The output must be read before `since` and `stolen` are reset below, as they are what the
  // harvest is reckoned from.
  s.lord.give({item::kRations, captive->output()});
  s.lord.did(Deed::Harvest);
  // The period that is running goes on.
  captive->since = s.world.now() + captive->secondsLeft() - Captive::kPeriod;
  // The loss belonged to the harvest just taken. `stolen` is added to and not overwritten, so
  // without this it would carry over into the next one.
  captive->stolen = 0;
  s.reply(report);
}

void listBrothers(Session& s) {
  reply::Brothers list;
  list.set<state::friendf_curnum>(static_cast<int>(s.lord.brothers.size()));
  list.set<state::friendf_numbre>(s.lord.brotherLimit());
  for (int slot = 0; const auto& [other, intimacy] : s.lord.brothers) {
    list.set<state::friendf_name>(slot, other->name);
    list.set<state::friendf_hero>(slot, other->army.leader());
    // Here the leaders in defence follow in a block of their own after all the others, starting at
    // the length of `friendf_name`. The captives' list places them in pairs instead.
    list.set<state::friendf_hero>(std::ssize(state::friendf_name) + slot, other->army.leader(Camp::Defence));
    list.set<state::friendf_lv>(slot, other->level);
    list.set<state::friendf_power>(slot, other->army.power());
    list.set<state::friendf_f_value>(slot++, intimacy);
  }
  s.reply(list);
}

// The rivals who are not yet his brothers. Each list begins with the next of them.
void listCandidates(Session& s) {
  // Counts the lists this lord has been given, so that the starting point moves on by one with
  // each request. Being local to the function, the type cannot clash with other records.
  struct Lists {
    size_t given = 0;
  };
  const auto& rivals = s.world.rivals();
  const size_t first = s.lord.record<Lists>().given++;
  reply::BrotherCandidates list;
  for (size_t i = 0, slot = 0; i < rivals.size(); ++i) {
    // The remainder wraps the walk round: with 10 rivals and a count of 12 it starts at rival 2
    // and ends at rival 1. With no rivals the loop does not run, so there is no division by zero.
    const Lord& other = *rivals[(first + i) % rivals.size()];
    // `slot` stays where it is for a brother, so the list has no gaps.
    if (s.lord.brother(other)) continue;
    list.set<state::friendj_name>(slot, other.name);
    list.set<state::friendj_hero_id>(slot, other.army.leader());
    list.set<state::friendj_lv>(slot, other.level);
    list.set<state::friendj_power>(slot, other.army.power());
    list.set<state::friendj_slavenum>(slot++, static_cast<int>(other.captives.size()));
  }
  s.reply(list);
}

void find(Session& s, const request::FindLord& asked) {
  const Lord* other = s.world.named(asked.name);
  // Answered as well, so that the client learns of the failure from the level.
  if (!other) return s.reply(with<reply::SearchPlayer, state::friends_lv>(kNotFound));
  s.reply(with<reply::SearchPlayer, state::friends_hero_id, state::friends_lv, state::friends_power,
               state::friends_slavenum>(other->army.leader(), other->level, other->army.power(),
                                        static_cast<int>(other->captives.size())));
}

int32_t treasureId(int index) { return item::inRow(core::kFirstTreasureRow + index); }

void giveTreasure(Session& s, const request::GiveTreasure& asked) {
  reply::BrotherGift answer;
  Lord* other = s.world.named(asked.brother);
  // Null both for an unknown name and for a lord who is not a brother. The reply then holds
  // nothing but the counts of treasures.
  if (Brother* brother = other ? s.lord.brother(*other) : nullptr) {
    // Requests number the treasures from 1. A 0 becomes -1 and fails the range test below, and the
    // subtraction cannot overflow.
    const int index = core::saturatingSub(asked.treasure, 1);
    int& intimacy = brother->intimacy;
    // Paying comes last, as it is the one test that takes something away: a bad number or a full
    // intimacy costs nothing.
    if (core::inRange(core::frienda_f_valuen, index) && intimacy < core::kFullIntimacy &&
        s.lord.spend({treasureId(index)})) {
      intimacy = std::min(core::kFullIntimacy, intimacy + core::frienda_f_valuen[index]);
      // Both lords keep their own figure, and the two must stay equal. This relies on brotherhood
      // being mutual: the other must have this lord among his brothers.
      other->brother(s.lord)->intimacy = intimacy;
    }
    // `intimacy` is a reference, so this is the new value after a gift and the unchanged one after
    // a refusal.
    answer.set<state::frienda_f_value>(intimacy);
    answer.set<state::frienda_power>(core::toInt(core::assistance(intimacy, other->army.power())));
  }
  // Counted after the payment, so that the treasure just given is already gone from the list.
  for (int i = 0; i < std::ssize(state::frienda_num); ++i)
    answer.set<state::frienda_num>(i, s.lord.count(treasureId(i)));
  s.reply(answer);
}

}  // namespace

void addFriendRules(Zone& zone) {
  zone.on<request::Captives>(listCaptives);
  zone.on<request::Harvest>(harvest);
  zone.on<request::ReleaseCaptive>([](Session& s, const request::ReleaseCaptive& asked) {
    // A name that nobody bears is passed over. The handler itself sends no reply in either case.
    if (const Lord* captive = s.world.named(asked.captive)) s.lord.release(*captive);
  });
  zone.on<request::Brothers>(listBrothers);
  zone.on<request::BrotherCandidates>(listCandidates);
  zone.on<request::FindLord>(find);
  zone.on<request::GiveTreasure>(giveTreasure);
  zone.on<request::BreakBrotherhood>([](Session& s, const request::BreakBrotherhood& asked) {
    if (Lord* brother = s.world.named(asked.brother)) s.lord.breakWith(*brother);
  });
}

}  // namespace practice
