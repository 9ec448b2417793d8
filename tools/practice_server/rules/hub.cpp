// The hub's summary, its information panel and the treasure box on its map.
#include <algorithm>

#include "core/protocol/replies/entry.h"
#include "core/protocol/requests/entry.h"
#include "practice_server/features.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

// One box a day, once the teaching is over.
bool boxLiesThere(Lord& lord) { return !lord.inTeaching && lord.timesToday(Deed::TreasureBox) == 0; }

// Other features amend it with their own marks.
void summary(Session& s) {
  reply::Hub hub;
  // pickUpBox uses the same test, so the mark on the map and the box itself agree.
  hub.set<state::isbox_yorn>(boxLiesThere(s.lord));
  hub.set<state::main_count_down>(s.lord.daysToMainCity);
  s.reply(hub);
}

// Gathers the panel from the lord's counters, seats and battle records, and changes none of them.
void statistics(Session& s) {
  Lord& lord = s.lord;
  reply::Statistics panel;
  panel.set<reply::token_seconds>(lord.secondsUntilFull(Lord::Counter::Tokens));
  panel.set<reply::task_seconds>(lord.secondsUntilFull(Lord::Counter::Energy));
  panel.set<reply::battle_seconds>(lord.secondsUntilFull(Lord::Counter::Stamina));

  // An empty seat appears as general 0, so the zeros are counted and taken from the number of
  // seats: with two seats empty, the panel shows kSeats - 2.
  panel.set<state::hero_num>(Army::kSeats - static_cast<int>(std::ranges::count(lord.army.generalIds(), 0)));
  panel.set<state::hero_t>(lord.seatLimit());
  // Each camp is measured for its own purpose: the attacking one by its attack, the defending one
  // by its defence.
  const Range attack = lord.army.strength(Camp::Attack).attack;
  const Range defence = lord.army.strength(Camp::Defence).defence;
  panel.set<state::att_min>(attack.min);
  panel.set<state::att_max>(attack.max);
  panel.set<state::def_min>(defence.min);
  panel.set<state::def_max>(defence.max);

  panel.set<state::att_num>(lord.attacks.fights);
  panel.set<state::att_win_num>(lord.attacks.wins);
  panel.set<state::att_food>(lord.attacks.rations);
  panel.set<state::att_exploit>(lord.attacks.merit);
  panel.set<state::def_num>(lord.defences.fights);
  panel.set<state::def_win_num>(lord.defences.wins);
  panel.set<state::def_food>(lord.defences.rations);
  s.reply(panel);
}

// Asks again whether the box is there instead of relying on the client. If it is not, the reply
// goes out with neither field set.
void pickUpBox(Session& s) {
  static constexpr Reward kContents[] = {{item::kRations, 5000}, {item::kMerit, 100}, {item::kIngots, 20}};
  reply::TreasureBox box;
  if (boxLiesThere(s.lord)) {
    const Reward found = s.world.dice.pick(kContents);
    s.lord.give(found);
    // Recording the deed is what removes the box for the rest of the day, as boxLiesThere counts
    // it.
    s.lord.did(Deed::TreasureBox);
    box.set<state::isbox_type>(found.id);
    box.set<state::isbox_num>(found.count);
  }
  s.reply(box);
}

}  // namespace

void addHubRules(Zone& zone) {
  zone.on<request::LordSummary>(summary);
  zone.on<request::RecoveryTimers>(statistics);
  zone.on<request::TreasureBox>(pickUpBox);
}

}  // namespace practice
