// The rankings, and what any lord may see of another: his card and his army.
#include <algorithm>

#include "core/protocol/replies/social.h"
#include "core/protocol/requests/social.h"
#include "practice_server/features.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

using Type = request::Ranking::Type;

// The one measure behind the order, the listed figures and the lord's own figure, so the three
// agree.
int valueOf(Lord& lord, Type type) {
  switch (type) {
    case Type::Level: return lord.level;
    case Type::Power: return lord.army.power();
    case Type::Attack: return lord.army.strength(Camp::Attack).attack.mean();
    case Type::Defence: return lord.army.strength(Camp::Defence).defence.mean();
    case Type::Troops: return lord.army.troops();
    case Type::Collection: return static_cast<int>(lord.army.collected.size());
    // Victories and arena visits count alike: 12 wins and 8 visits make 20.
    case Type::Arena: return lord.attacks.wins + lord.timesEver(Deed::Arena);
    // A level of 42 and 15 rolls make 10 + 15 = 25, as the division drops the rest.
    case Type::Mountain: return lord.level / 4 + lord.timesEver(Deed::MountainRoll);
  }
  // Reached by a type outside the list. All lords then tie at 0 and keep the world's order.
  return 0;
}

// The zone has too few lords to fill the rows after the tenth place.
void ranking(Session& s, const request::Ranking& asked) {
  constexpr int kListed = 10;
  // A copy, so sorting it leaves the world's own order alone.
  std::vector<Lord*> lords = s.world.lords();
  // Highest first. The stable sort keeps equal lords in the world's order, so places do not change
  // from one request to the next without a reason.
  std::ranges::stable_sort(lords, std::greater{}, [&](Lord* lord) { return valueOf(*lord, asked.type); });

  reply::Ranking answer;
  for (int row = 0; Lord * lord : core::firstOf(lords, kListed)) {
    answer.set<state::rank_name>(row, lord->name);
    answer.set<state::rank_data>(row++, valueOf(*lord, asked.type));
  }
  // Searched in the whole list and not just the ten shown, so a lord in 14th place is told 14.
  // Found by address, which needs no unique name.
  answer.set<state::rank_mypos>(static_cast<int>(std::ranges::find(lords, &s.lord) - lords.begin()) + 1);
  answer.set<state::rank_mydata>(valueOf(s.lord, asked.type));
  s.lord.did(Deed::ViewRanking);
  s.reply(answer);
}

// An unknown name gets an empty card instead of no answer.
void card(Session& s, const request::LordCard& asked) {
  reply::PlayerCard answer;
  if (const Lord* other = s.world.named(asked.name)) {
    answer.set<state::rank_hero_id_att>(other->army.leader(Camp::Attack));
    answer.set<state::rank_hero_id_def>(other->army.leader(Camp::Defence));
    answer.set<state::rank_lv>(other->level);
    answer.set<state::rank_power>(other->army.power());
  }
  s.reply(answer);
}

// Tells what belongs to the seat, whichever of its generals was asked about: deputies, bonus and
// equipment.
void describeSeat(reply::PlayerArmy& answer, const Army& army, const Seat& seat) {
  for (int i = 0; const int32_t id : seat.deputies) {
    answer.set<state::friendc_hero_id>(i, id);
    answer.set<state::friendc_hero_slv>(i++, army.unit(id).stars);
  }
  answer.set<state::friendc_army_slv>(seat.bonusStars());
  answer.set<state::friendc_army_add>(seat.bonusPercent());

  // The order is fixed by position: weapon, mount, jewel. The teaching relies on it too when it
  // puts its weapon in front.
  const auto [weapon, mount, jewel] = seat.equipment;
  answer.set<state::friendc_equip_id>(weapon);
  answer.set<state::friendc_equip_slv>(army.unit(weapon).stars);
  answer.set<state::friendc_horse_id>(mount);
  answer.set<state::friendc_horse_slv>(army.unit(mount).stars);
  answer.set<state::friendc_jewel_id>(jewel);
  answer.set<state::friendc_jewel_slv>(army.unit(jewel).stars);
}

// Tells what belongs to one general, who may be the seat's own or one of its deputies.
void describeGeneral(reply::PlayerArmy& answer, const Army& army, int32_t id) {
  const Unit general = army.unit(id);
  const Strength strength = army.strength(id);
  answer.set<state::friendc_slv>(general.stars);
  answer.set<state::friendc_lv>(general.level);
  answer.set<state::friendc_exp>(general.exp);
  answer.set<state::friendc_po_id>(general.post);
  answer.set<state::friendc_faith>(general.loyalty);
  answer.set<state::friendc_troops>(strength.troops);
  answer.set<state::friendc_power>(core::combatValue({strength.attack.min, strength.attack.max},
                                                     {strength.defence.min, strength.defence.max},
                                                     strength.troops));
  answer.set<state::friendc_skillnum>(general.skillsInForce());
}

// An empty place is told by a general without troops.
void army(Session& s, const request::LordArmy& asked) {
  // The distance between the places of neighbouring seats. A place divided by it gives the seat,
  // and the remainder tells who in that seat is meant.
  constexpr int kPerSeat = request::LordArmy::placeOf(0, 1, 0);
  reply::PlayerArmy answer;
  const Lord* other = s.world.named(asked.name);
  const int index = asked.place / kPerSeat;
  // A negative place needs its own test, because integer division rounds towards zero and could
  // turn it into seat 0.
  if (!other || asked.place < 0 || index >= Army::kSeats) return s.reply(answer);

  const Army& theirs = other->army;
  answer.set<state::friendc_t_power>(theirs.power());
  answer.set<state::friendc_t_troops>(theirs.troops());
  for (int i = 0; i < Army::kCampSeats; ++i) {
    // Steps back to the first seat of the camp and walks on from there. If a camp had six seats,
    // seat 8 would list seats 6 to 11.
    const int32_t id = theirs.seats[index - index % Army::kCampSeats + i].general;
    answer.set<state::friendc_hero_idm>(i, id);
    answer.set<state::friendc_hero_slvm>(i, theirs.unit(id).stars);
  }
  const Seat& seat = theirs.seats[index];
  describeSeat(answer, theirs, seat);
  // Remainder 0 means the seat's general: the index becomes -1, lies outside the deputies and
  // falls back to him. Remainder 1 is the first deputy.
  describeGeneral(answer, theirs, core::at(seat.deputies, asked.place % kPerSeat - 1, seat.general));
  // Counts only when the lord looked at is a captive of the one asking.
  if (other->master() == &s.lord) s.lord.did(Deed::ViewCaptiveArmy);
  s.reply(answer);
}

}  // namespace

void addRankingRules(Zone& zone) {
  zone.on<request::Ranking>(ranking);
  zone.on<request::LordCard>(card);
  zone.on<request::LordArmy>(army);
}

}  // namespace practice
