// The territory war. Each lord has a war of his own, whose round begins when he joins a side.
#include <algorithm>
#include <optional>

#include "core/protocol/replies/events.h"
#include "core/protocol/requests/entry.h"
#include "core/protocol/requests/events.h"
#include "practice_server/features.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

// Sent to the client through stateCode, so the numbers matter as well as the names.
enum Phase { kClosed, kPreparation, kRegistration, kSupply, kBattle };
// Used as numbers too: they index the reply, enter the sums of fillSides, and go out raised by 1
// where 0 means no side.
enum Side { kDefenders, kAttackers };

// The last three stay as they are, so that every state can be seen.
constexpr std::array kUsualPhases{kRegistration, kRegistration, kRegistration, kRegistration,
                                  kRegistration, kBattle,       kPreparation,  kClosed};
constexpr int kCrowded = 3;  // its attackers take nobody
constexpr int kEvening = 4;  // it keeps the evening's hours
// Moves the codes 0 to 3 to 10 to 13 for the evening territory.
constexpr int kEveningOffset = 10;

// Counted from the joining.
constexpr int kSupplyBegins = kMinute;
// Leaves five minutes for supplies, from the end of the first minute to the end of the sixth. The
// battle takes the last.
constexpr int kBattleBegins = 6 * kMinute;
constexpr int kRoundEnds = 7 * kMinute;

constexpr int kNotYetOpen = -1;
constexpr int kNoneJoined = -1;
constexpr int kJoinFailed = -1;
constexpr int kSideFull = -2;
enum Supplied { kNoRations = -1, kNoMore, kDone };

constexpr int kLeastLevel = 50;
constexpr int kSupplyPrice = 500;
constexpr int kMostSupplies = 10;
// Five supplies cost 2500 rations, and the victory they bring returns 5000.
constexpr int kSuppliesToWin = 5;
constexpr int kBonusPerSupply = 2;
constexpr int kMostStars = 5;

// Each star opens one more column.
constexpr int32_t kRewards[][kMostStars]{
    {item::kSilk, item::kJade, item::kAmber, item::kGoldBar, item::kGoldKey},
    {item::kGranary, item::kWindStone, item::kRainStone, item::kThunderStone, item::kHeavenStone}};

// The owner is not owned by this struct. He is a rival at first and may become the lord himself.
struct Territory {
  Lord* owner;
  int stars;
};

struct Round {
  int territory;
  int side;
  int64_t began;
  int supplies = 0;
};

struct War {
  // Hands the territories to rivals from the end of the list, with 5, 4, 3, 2, 1, 5, 4 and 3
  // stars. There must be at least as many rivals as territories, or the index runs below 0.
  explicit War(Lord& player) : lord(player) {
    const auto& rivals = lord.world.rivals();
    for (int i = 0; i < std::ssize(territories); ++i)
      territories[i] = {rivals[rivals.size() - 1 - i], kMostStars - i % kMostStars};
  }

  // Null unless the lord's round is being fought in this very territory.
  Round* roundIn(int territory) { return round && round->territory == territory ? &*round : nullptr; }

  // His own round overrides the usual phase: registration up to one minute, supply up to six, then
  // battle.
  Phase phase(int territory) {
    if (!roundIn(territory)) return core::at(kUsualPhases, territory);
    const int64_t age = lord.world.now() - round->began;
    return age < kSupplyBegins ? kRegistration : age < kBattleBegins ? kSupply : kBattle;
  }

  int stateCode(int territory) {
    const Phase now = phase(territory);
    // Registration in the evening territory is sent as 12; battle stays 4 everywhere.
    return territory == kEvening && now != kBattle ? now + kEveningOffset : now;
  }

  // A defence that holds adds a star, and a conquest leaves one.
  void endRoundIfDue() {
    // No timer ends a round. It is settled by the first request that comes seven minutes or more
    // after the joining, however late.
    if (!round || lord.world.now() - round->began < kRoundEnds) return;
    Territory& territory = territories[round->territory];
    const bool won = round->supplies >= kSuppliesToWin;
    if (won) {
      lord.give({item::kRations, 2 * kSupplyPrice * round->supplies});
      // Uses the stars the territory had during the round, so it must come before they change. At
      // 3 stars the column is 2: amber and a rain stone.
      for (const auto& row : kRewards) lord.give({row[territory.stars - 1]});
    }
    // True when the owner keeps the territory: the lord defended and won, or attacked and lost.
    // Otherwise it changes hands, to the lord after a won attack and to the first rival after a
    // lost defence.
    if (won == (round->side == kDefenders)) {
      territory.stars = std::min(territory.stars + 1, kMostStars);
    } else {
      territory = {won ? &lord : lord.world.rivals().front(), 1};
    }
    // Frees the lord to join again; join refuses him while a round stands.
    round.reset();
  }

  Lord& lord;
  std::array<Territory, kUsualPhases.size()> territories{};
  std::optional<Round> round;
};

// Handlers get the war through here, so that a round which is over is settled before its state is
// read or changed.
War& warOf(Session& s) {
  War& war = s.lord.record<War>();
  war.endRoundIfDue();
  return war;
}

void fillSides(auto& reply, War& war, int territory) {
  const Round* round = war.roundIn(territory);
  reply.template set<state::manor_c_num>(round ? round->supplies : 0);
  for (const int side : {kDefenders, kAttackers}) {
    const bool own = round && round->side == side;
    const int bonus = own ? kBonusPerSupply * round->supplies : 0;
    // Territory 2 gives its attackers 200,000 - 18,000 - 15,000 = 167,000 troops, and the lord's
    // own army is added to the side he joined.
    const int troops = 200'000 - 9'000 * territory - 15'000 * side + (own ? war.lord.army.troops() : 0);
    reply.template set<state::manor_t_troops>(side, troops);
    // Attackers divide by 3 for attack and by 4 for defence, defenders the other way round.
    // 200,000 defenders with a bonus of 10 have 50,000 / 100 * 110 = 55,000 attack.
    reply.template set<state::manor_t_att>(side, troops / (4 - side) / 100 * (100 + bonus));
    reply.template set<state::manor_t_def>(side, troops / (3 + side) / 100 * (100 + bonus));
    reply.template set<state::manor_add>(side, bonus);
  }
}

void goOut(Session& s, const request::GoOut& asked) {
  // The truce is ended before the map is filled, so the reply already shows none left.
  if (asked.truce == request::GoOut::Truce::GiveUp) s.lord.truceUntil = 0;
  War& war = warOf(s);
  const bool open = s.lord.daysToMainCity <= 0;
  reply::Territories map;
  map.set<state::manor_xz_time>(open ? s.lord.truceLeft() : kNotYetOpen);
  map.set<state::manor_play_type>(war.round ? war.round->territory : kNoneJoined);
  // Before the war opens the map carries no territories, and the time field says so with -1.
  for (int i = 0; open && i < std::ssize(war.territories); ++i) {
    map.set<state::manor_fl_type>(i, war.stateCode(i));
    map.set<state::manor_fl_name>(i, war.territories[i].owner->name);
    map.set<state::manor_fl_slv>(i, war.territories[i].stars);
  }
  s.reply(map);
}

void describe(Session& s, const request::Territory& asked) {
  War& war = warOf(s);
  reply::Territory detail;
  // Must come before fillSides and the stars, which take the territory as valid.
  if (!core::inRange(war.territories, asked.territory)) return s.reply(detail);

  const Round* round = war.roundIn(asked.territory);
  detail.set<state::manor_fl_type>(war.stateCode(asked.territory));
  detail.set<state::manor_curcity_type>(round ? round->side + 1 : 0);
  detail.set<state::manor_xiaohao>(kSupplyPrice);
  detail.set<state::manor_t_num>(kMostSupplies);
  fillSides(detail, war, asked.territory);
  for (int star = 0; star < war.territories[asked.territory].stars; ++star) {
    // Two rows of five: the third star's reward in the second row goes to slot 1 * 5 + 2 = 7.
    // Slots of stars not yet earned are left unset.
    for (const int row : {0, 1}) detail.set<state::res_id>(row * kMostStars + star, kRewards[row][star]);
  }
  s.reply(detail);
}

// Gives 1 for the defenders, 2 for the attackers, or a negative refusal. One round at a time is
// allowed over all territories, and it starts its clock at the moment of joining.
int join(Session& s, const request::JoinTerritorySide& asked) {
  War& war = warOf(s);
  if (war.round || war.phase(asked.territory) != kRegistration || s.lord.level < kLeastLevel)
    return kJoinFailed;
  if (asked.side != kDefenders && asked.side != kAttackers) return kJoinFailed;
  if (asked.territory == kCrowded && asked.side == kAttackers) return kSideFull;
  war.round = Round{asked.territory, asked.side, s.world.now()};
  s.lord.did(Deed::TerritoryJoin);
  return asked.side + 1;
}

Supplied supply(War& war, const request::SupplyTerritorySide& asked) {
  // No territory is usually in supply, so this phase can only come from the lord's own round here.
  // The next line relies on that when it reads the round.
  if (war.phase(asked.territory) != kSupply) return kNoMore;
  if (war.round->side != asked.side || war.round->supplies == kMostSupplies) return kNoMore;
  // Paid after the other checks, so a wrong side or an eleventh supply costs no rations.
  if (!war.lord.spend({item::kRations, kSupplyPrice})) return kNoRations;
  ++war.round->supplies;
  war.lord.did(Deed::TerritorySupply);
  return kDone;
}

}  // namespace

void addTerritoryRules(Zone& zone) {
  zone.on<request::GoOut>(goOut);
  zone.on<request::Territory>(describe);
  zone.on<request::JoinTerritorySide>([](Session& s, const request::JoinTerritorySide& asked) {
    s.reply(with<reply::JoinTerritory, state::manor_curcity_type>(join(s, asked)));
  });
  zone.on<request::SupplyTerritorySide>([](Session& s, const request::SupplyTerritorySide& asked) {
    War& war = warOf(s);
    // Runs before fillSides, so the reply shows the strength with the new supply in it.
    auto answer = with<reply::SupplyTerritory, state::manor_bj_type>(supply(war, asked));
    if (core::inRange(war.territories, asked.territory)) fillSides(answer, war, asked.territory);
    s.reply(answer);
  });
}

}  // namespace practice
