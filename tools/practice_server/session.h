// What a rule works with: the lord who asked, his world, and the way back to him.
#pragma once

#include "core/checked.h"
#include "core/protocol/wire.h"
#include "core/state/growth.h"
#include "core/state/lord.h"
#include "core/state/shared.h"
#include "core/state/shop.h"
#include "practice_server/world/world.h"

namespace practice {

class Connection;
class Zone;

// A reply with these fields set. As everywhere in the server, a state variable is only a field's name.
template <class Reply, auto&... Keys>
Reply with(const auto&... values) {
  // Keys and values are paired by position and set from left to right, so their numbers must match
  // or the call does not compile. With no keys the result is a default reply.
  Reply reply;
  (reply.template set<Keys>(values), ...);
  return reply;
}

// Sets a field if the reply has it.
template <auto& Key, class Reply>
void fill(Reply& reply, const auto& value) {
  // The test is made at compile time, so for a reply without the field the set call is discarded
  // and never has to compile. That is what lets one list of fields below serve replies of every
  // shape.
  if constexpr (Reply::template has<Key>) reply.template set<Key>(value);
}

// Whichever of the lord's counters and item counts the reply has room for.
void fillCounters(auto& reply, const Lord& lord) {
  fill<state::name>(reply, lord.name);
  fill<state::level>(reply, lord.level);
  fill<state::_exp>(reply, lord.exp);
  fill<state::money>(reply, lord.money);
  fill<state::food>(reply, lord.food);
  fill<state::exploit>(reply, lord.exploit);
  fill<state::token>(reply, lord.token);
  fill<state::task>(reply, lord.task);
  fill<state::battle>(reply, lord.battle);
  fill<state::news>(reply, lord.unread);
  fill<state::friend_slave_curnum>(reply, static_cast<int>(lord.captives.size()));
  fill<state::friend_slave_numbre>(reply, lord.captiveLimit());

  // Power, troops and the bonuses are worked out from the formation at this moment, not stored, so
  // a change of seat or equipment shows in the next reply.
  fill<state::power>(reply, lord.army.power());
  fill<state::troops>(reply, lord.army.troops());
  // The ids and the stars follow the same seat order, the attack camp's five and then the defence
  // camp's five. An empty seat sends 0 in both.
  fill<state::hero>(reply, lord.army.generalIds());
  fill<state::hero_slv>(reply, lord.army.generalStars());
  fill<state::exp_add>(reply, lord.army.bonus(Bonus::Experience));
  fill<state::food_add>(reply, lord.army.bonus(Bonus::Rations));
  fill<state::token_add>(reply, lord.army.bonus(Bonus::Tokens));
  fill<state::task_add>(reply, lord.army.bonus(Bonus::Energy));
  fill<state::battle_add>(reply, lord.army.bonus(Bonus::Stamina));

  fill<state::lc_num>(reply, lord.count(item::kGranary));
  fill<state::xztp_num>(reply, lord.count(item::kBronzeTruce));
  fill<state::xzjp_num>(reply, lord.count(item::kGoldTruce));
  fill<state::xyjw_num>(reply, lord.count(item::kSmallEnergyPill));
  fill<state::dyjw_num>(reply, lord.count(item::kLargeEnergyPill));
  fill<state::xhtw_num>(reply, lord.count(item::kSmallStaminaPill));
  fill<state::dhtw_num>(reply, lord.count(item::kLargeStaminaPill));
  fill<state::nzl_num>(reply, lord.count(item::kDecree));
  fill<state::xqds_num>(reply, lord.count(item::kSmallPrayerStone));
  fill<state::dqds_num>(reply, lord.count(item::kLargePrayerStone));
  fill<state::tys_num>(reply, lord.count(item::kCopperKey));
  fill<state::yys_num>(reply, lord.count(item::kSilverKey));
  fill<state::jys_num>(reply, lord.count(item::kGoldKey));
  fill<state::cd_num>(reply, lord.count(item::kSilk));
  fill<state::ys_num>(reply, lord.count(item::kJade));
  fill<state::hp_num>(reply, lord.count(item::kAmber));
  fill<state::jt_num>(reply, lord.count(item::kGoldBar));
  fill<state::fls_num>(reply, lord.count(item::kWindStone));
  fill<state::yls_num>(reply, lord.count(item::kRainStone));
  fill<state::lls_num>(reply, lord.count(item::kThunderStone));
  fill<state::jtls_num>(reply, lord.count(item::kHeavenStone));
  fill<state::xlld_num>(reply, lord.count(item::kSmallGeneralExp));
  fill<state::dlld_num>(reply, lord.count(item::kLargeGeneralExp));
  fill<state::xjps_num>(reply, lord.count(item::kSmallEquipmentExp));
  fill<state::djps_num>(reply, lord.count(item::kLargeEquipmentExp));
  fill<state::xhs_num>(reply, lord.count(item::kStarSoulStone));
  fill<state::mls_num>(reply, lord.count(item::kDemonSpiritStone));
}

// The three fields of the reward card.
void fillPrize(auto& reply, const Prize& prize) {
  // Unlike fill(), set() is called unconditionally, so a reply passed here must have all three
  // fields.
  reply.template set<state::inter_id1>(prize.id);
  reply.template set<state::inter_id2>(prize.insteadId);
  reply.template set<state::inter_numer>(prize.insteadCount);
}

// Whichever fields of the selected general or equipment the reply has room for.
void fillSelected(auto& reply, const Lord& lord, int32_t id) {
  // An id that the lord does not own gives a unit of level 0 with its other values at 0, so the
  // card is filled with zeros rather than failing.
  const Unit unit = lord.army.unit(id);
  fill<state::s_lv>(reply, unit.level);
  fill<state::s_cur_exp>(reply, unit.exp);
  fill<state::s_slv>(reply, unit.stars);
  fill<state::s_sharp>(reply, unit.loyalty);
  fill<state::s_skill_tag>(reply, unit.skill);
  // This is the number of matching soul items that the lord holds, found by adding the offset to
  // the unit's id. It is not a star limit.
  fill<state::s_slv_max>(reply, lord.count(unit.id + core::kSoulOffset));

  const Strength strength = lord.army.strength(id);
  const Seat* seat = lord.army.seatOf(id);
  // An idle unit counts as main. The value is false only for one that stands in a seat as a deputy
  // or as equipment.
  fill<state::s_he_ismain>(reply, !seat || seat->general == id);
  core::SkillFlags skills{};
  // The leading flags become 1 and the rest stay 0. A general of five stars has 5 / 2 = 2 skill
  // lines in force, so two flags are asked for; one star gives none.
  std::fill_n(skills.begin(), core::countIn(skills, unit.skillsInForce()), 1);
  fill<state::s_he_skill>(reply, skills);
  fill<state::s_he_pos_id>(reply, unit.post);
  fill<state::s_he_troops>(reply, strength.troops);
  fill<state::s_he_amin>(reply, strength.attack.min);
  fill<state::s_he_amax>(reply, strength.attack.max);
  fill<state::s_he_dmin>(reply, strength.defence.min);
  fill<state::s_he_dmax>(reply, strength.defence.max);

  const Range values = lord.army.equipmentValues(id);
  fill<state::s_eq_min>(reply, values.min);
  fill<state::s_eq_max>(reply, values.max);
}

// Holds references and owns nothing, so it must not outlive the zone, the connection or the lord.
// The world is the lord's own, which keeps the two from disagreeing.
class Session {
 public:
  Session(Zone& zone, Connection& connection, Lord& asker)
      : lord(asker), world(asker.world), zone_(zone), connection_(connection) {}

  // Fills in the counters as they are now, lets other features amend the reply, and sends it.
  template <class Reply>
  void reply(Reply message) {
    // The order matters. Counters are read here, so a rule must finish its changes to the lord
    // before calling reply(). Amendments come next and can override a counter, and the body is
    // encoded last so that it contains both. The message is taken by value, so a caller's named
    // reply stays as it was.
    fillCounters(message, lord);
    amend(Reply::kCode, &message);
    send(message.body());
  }

  void tip(const core::Gb& text);
  void send(const core::wire::Bytes& body);

  Lord& lord;
  World& world;

 private:
  // The pointer has lost its type. The code is the only clue to it, so whoever amends the reply
  // must cast to the type whose kCode equals that code.
  void amend(int32_t code, void* reply);

  Zone& zone_;
  Connection& connection_;
};

}  // namespace practice
