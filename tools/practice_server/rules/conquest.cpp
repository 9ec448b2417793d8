// Conquest: attacks on other lords, their captives, and thefts from their camps.
// A lord who loses an attack becomes the winner's captive, if the winner has room and he has no master yet.
#include "core/protocol/replies/conquest.h"

#include <algorithm>
#include <cstdlib>

#include "core/protocol/requests/conquest.h"
#include "practice_server/features.h"
#include "practice_server/world/battle.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

constexpr int kTargets = 9;
constexpr int kInTruce = -1;
constexpr int kDefeat = -1;
constexpr int kFullAttacks = 3;  // on one lord in a day; later ones bring a tenth

// These go to the client as they are, in figf_win.
enum CaptureResult { kEscaped = 0, kTaken = 1, kAlreadyHeld = 3 };
enum CampState { kRobbed = 1, kUnguarded = 3 };

struct Campaign {
  explicit Campaign(Lord& /*lord*/) {}
  std::map<const Lord*, int> attacks;
  const Lord* beaten = nullptr;  // until a captive has been sought among his
};

// A hundredth of his food: 100,000 give 1,000, and from 250,000 on the cap of 2,500 holds.
int plunder(const Lord& target) { return std::min(target.food / 100, 2500); }
bool hasRoom(const Lord& lord) { return std::ssize(lord.captives) < lord.captiveLimit(); }

void describe(auto& reply, int row, Lord& asker, const Lord& target) {
  reply.template set<state::figz_hero_id>(row, target.army.leader());
  reply.template set<state::figz_lv>(row, target.level);
  reply.template set<state::figz_power>(row, target.army.power());
  reply.template set<state::figz_p_food>(row, plunder(target));
  reply.template set<state::figz_slavenum>(row, static_cast<int>(target.captives.size()));
  // Looking up a lord who was not attacked today adds him with a count of 0, which is why the
  // asker cannot be const.
  reply.template set<state::figz_truce>(
      row, target.truceLeft() > 0 ? kInTruce : asker.today<Campaign>().attacks[&target]);
}

// His master first, then the rivals nearest to his level.
void listTargets(Session& s) {
  const Lord* master = s.lord.master();
  std::vector<Lord*> targets = s.world.rivals();
  // The distance in levels is the key, and -1 puts the master ahead even of a rival of the same
  // level. Equal distances keep the order of the world's list.
  std::ranges::stable_sort(targets, {}, [&](const Lord* rival) {
    return rival == master ? -1 : std::abs(rival->level - s.lord.level);
  });
  // Needs at least one rival. Without a master the comparison is with null, so the tag is -1.
  auto list = with<reply::Targets, state::figf_tag>(targets.front() == master ? 0 : -1);
  for (int row = 0; const Lord* target : core::firstOf(targets, kTargets)) {
    list.set<state::figz_name>(row, target->name);
    describe(list, row++, s.lord, *target);
  }
  s.reply(list);
}

void findTarget(Session& s, const request::FindTarget& asked) {
  const Lord* target = s.world.named(asked.name);
  // The test for a target comes first, because an unknown name and a missing master are both null
  // and would compare as equal.
  auto found = with<reply::SearchTarget, state::figf_tag>(target && target == s.lord.master() ? 0 : -1);
  // A level of -1 stays in place when nobody has that name; otherwise describe overwrites it.
  found.set<state::figz_lv>(0, -1);
  if (target) describe(found, 0, s.lord, *target);
  s.reply(found);
}

Prize drawLoot(Lord& lord) {
  World& world = lord.world;
  // Of a hundred wins, about 40 bring nothing, 30 equipment and 30 an item.
  if (world.dice.percent(40)) return {};
  if (world.dice.percent(50)) return lord.give({world.draw({core::Kind::Equipment})});
  return lord.give({world.drawItems().id});
}

void settle(Lord& lord, Lord& target, bool won, reply::Attack& result) {
  Campaign& campaign = lord.today<Campaign>();
  // Compares the count from before this attack: the first three on a lord see 0, 1 and 2 and pay
  // in full, the fourth sees 3 and is reduced.
  const bool worn_out = campaign.attacks[&target]++ >= kFullAttacks;
  const auto reduced = [&](int amount) { return worn_out ? std::max(1, amount / 10) : amount; };
  // A defeat also wipes out an earlier win, so captives can be sought only after the latest
  // attack.
  campaign.beaten = won ? &target : nullptr;
  ++lord.attacks.fights;
  ++target.defences.fights;

  if (won) {
    // Worked out once, before the target pays, because it depends on his food. The rations are not
    // reduced for repeated attacks; merit and experience are.
    const int rations = plunder(target);
    // Whole numbers: a target of level 50 gives 5 + 3 = 8 merit.
    const int merit = reduced(target.level * 11 / 100 + 3);
    target.spend({item::kRations, rations});
    lord.giveAll(std::array<Reward, 2>{{{item::kRations, rations}, {item::kMerit, merit}}});
    ++lord.attacks.wins;
    lord.attacks.rations += rations;
    lord.attacks.merit += merit;
    const Prize loot = drawLoot(lord);
    result.set<state::figq_equip_id>(loot.id);
    result.set<state::figq_equip_id2>(loot.insteadId);
    result.set<state::figq_equip_numer>(loot.insteadCount);
  } else {
    lord.spend({item::kRations, std::min(lord.food / 20, 2500)});
    ++target.defences.wins;
    // The last condition keeps two lords from holding each other: a captive who beats his own
    // master does not capture him.
    if (!lord.master() && hasRoom(target) && target.master() != &lord) target.capture(lord);
  }
  // Against level 50 a win brings 34 and a defeat 15, before the bonus and the reduction.
  const int experience = won ? target.level * 9 / 100 + 30 : target.level / 100 + 15;
  const bool rose = lord.gainExp(reduced(lord.withBonus(experience, Bonus::Experience)));
  if (rose) lord.battle = Lord::kMostStamina;
  result.set<state::isup>(rose);
  // Worked out anew after the payment, so it shows what a further attack could bring now.
  result.set<state::figq_p_food>(plunder(target));
}

void attack(Session& s, const request::Attack& asked) {
  // The reply starts out as a defeat. Only a win overwrites the field, with the id of the loot.
  auto result = with<reply::Attack, state::figq_equip_id>(kDefeat);
  Lord* target = s.world.named(asked.target);
  // The target's truce is the only refusal that the reply can express.
  if (!target || target == &s.lord || target->truceLeft() > 0 || s.lord.battle <= 0) {
    result.set<state::df_truce>(1);
  } else if (s.lord.truceLeft() > 0 && !asked.truce) {
    // His own truce is in the way. Nothing is spent yet: he gets the seconds left of it, and the
    // attack goes ahead only if he asks again with the truce flag set.
    result.set<state::truce>(1);
    result.set<state::figq_p_food>(s.lord.truceLeft());
  } else {
    // Attacking gives up whatever is left of his own truce.
    s.lord.truceUntil = 0;
    --s.lord.battle;
    s.lord.did(Deed::Attack);
    const Battle battle = fight(s.lord.army, target->army, s.world.dice);
    fillBattle(result, battle);
    settle(s.lord, *target, battle.won, result);
  }
  s.reply(result);
}

// The beaten lord himself, and then his captives.
std::vector<Captive> candidates(Session& s, const core::Name& name) {
  Lord* target = s.world.named(name);
  // Nothing is offered unless this is the lord beaten in today's latest attack.
  if (!target || target != s.lord.today<Campaign>().beaten) return {};
  // The lord himself is no captive yet, so he is put in the same form with a time starting now,
  // and the list can treat all alike.
  std::vector<Captive> all{{target, s.world.now()}};
  // The asker may himself be held by the lord he has beaten, and must not be offered to himself.
  std::ranges::copy_if(target->captives, std::back_inserter(all),
                       [&](const Captive& held) { return held.lord != &s.lord; });
  return all;
}

void listCandidates(Session& s, const request::BeatenLordsCaptives& asked) {
  reply::CaptureCandidates list;
  for (int row = 0; const Captive& captive : candidates(s, asked.target)) {
    list.set<state::figf_name>(row, captive.lord->name);
    list.set<state::figf_slave_lv>(row, captive.lord->level);
    list.set<state::figf_every_out>(row, captive.yield());
    list.set<state::figf_every_time>(row++, Captive::kPeriod);
  }
  s.reply(list);
}

CaptureResult seize(Session& s, const request::SeizeCaptive& asked) {
  Lord* wanted = s.world.named(asked.captive);
  // An unknown name gives null, which matches no candidate, so wanted is not dereferenced below.
  const bool offered = std::ranges::count(candidates(s, asked.target), wanted, &Captive::lord) > 0;
  // Cleared only after candidates has read it, and whatever the outcome, so each win allows a
  // single try.
  s.lord.today<Campaign>().beaten = nullptr;
  if (!offered) return kEscaped;
  if (wanted->master() == &s.lord) return kAlreadyHeld;
  // Without room the dice are not thrown. With room, one try in five still fails.
  if (!hasRoom(s.lord) || s.world.dice.percent(20)) return kEscaped;
  s.lord.capture(*wanted);
  s.lord.did(Deed::Capture);
  return kTaken;
}

// There are few camps, so a theft is soon made good: the day's task asks for twenty.
Lord* campOwner(World& world, const core::Name& name) {
  Lord* owner = world.named(name);
  if (!owner) return nullptr;
  for (Captive& captive : owner->captives) {
    // Thefts are forgotten only when someone looks at the camp, so showCamp and steal must both
    // come through here.
    if (!captive.robbedAt || world.now() < *captive.robbedAt + kMinute) continue;
    captive.stolen = 0;
    captive.robbedAt.reset();
  }
  return owner;
}

void showCamp(Session& s, const request::CaptiveCamp& asked) {
  reply::TargetCamp camp;
  if (const Lord* target = campOwner(s.world, asked.target)) {
    for (int slot = 0; const Captive& captive : target->captives) {
      camp.set<state::friendm_name>(slot, captive.lord->name);
      camp.set<state::friendm_hero_id>(slot, captive.lord->army.leader());
      camp.set<state::friendm_outpot>(slot, captive.output());
      camp.set<state::friendm_surplus>(slot, captive.secondsLeft());
      camp.set<state::friendm_every_out>(slot, captive.yield());
      camp.set<state::friendm_every_time>(slot, Captive::kPeriod);
      camp.set<state::friendm_type>(slot++, captive.stolen > 0 ? kRobbed : kUnguarded);
    }
  }
  s.reply(camp);
}

// The rations taken; 0 when the guards catch him, and -1 when there are none.
int steal(Session& s, const request::StealRations& asked) {
  Lord* target = campOwner(s.world, asked.target);
  if (!target) return -1;
  // An unknown captive's name gives null, which is found nowhere and ends as -1 below.
  const auto captive = std::ranges::find(target->captives, s.world.named(asked.captive), &Captive::lord);
  // A captive already robbed cannot be robbed again until campOwner has cleared the theft.
  if (captive == target->captives.end() || captive->stolen > 0 || captive->output() == 0) return -1;
  // A target of level 50 costs 2, and one below level 40 costs 1.
  const int cost = std::max(1, target->level / 20);
  if (s.lord.task < cost) return 0;
  // Paid and counted before the guards have their chance, so a thief who is caught has spent his
  // energy and still done the deed.
  s.lord.task -= cost;
  s.lord.did(Deed::Steal);
  // The bonus for stealing lowers the chance of being caught, point by point, from 25 in a
  // hundred.
  if (s.world.dice.percent(25 - s.lord.army.bonus(Bonus::Stealing))) return 0;
  // A fifth of the output so far: 500 give 100.
  captive->stolen = captive->output() / 5;
  captive->robbedAt = s.world.now();
  s.lord.give({item::kRations, captive->stolen});
  return captive->stolen;
}

}  // namespace

void addConquestRules(Zone& zone) {
  zone.on<request::ConquestTargets>(listTargets);
  zone.on<request::FindTarget>(findTarget);
  zone.on<request::Attack>(attack);
  zone.on<request::BeatenLordsCaptives>(listCandidates);
  zone.on<request::SeizeCaptive>([](Session& s, const request::SeizeCaptive& asked) {
    s.reply(with<reply::Capture, state::figf_win>(seize(s, asked)));
  });
  zone.on<request::Revolt>([](Session& s) {
    Lord* master = s.lord.master();
    // A captive frees himself only if his latest attack today beat his own master. No reply is
    // sent from here.
    if (master && master == s.lord.today<Campaign>().beaten) master->release(s.lord);
  });
  zone.on<request::CaptiveCamp>(showCamp);
  zone.on<request::StealRations>([](Session& s, const request::StealRations& asked) {
    s.reply(with<reply::StealRations, state::gett_food>(steal(s, asked)));
  });
}

}  // namespace practice
