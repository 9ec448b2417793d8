// The mountain: a board for each lord and day, on which a tile does what its picture says.
#include <algorithm>

#include "core/protocol/replies/events.h"
#include "core/protocol/requests/events.h"
#include "practice_server/features.h"
#include "practice_server/world/battle.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

// The summit is position 999 and lies at index 998 of the tiles, since positions count from 1 and
// indices from 0.
constexpr int kTiles = 999;
constexpr int kLeastLevel = 25;
constexpr int kFreeRolls = 20;
constexpr int kRollPrice = 8;
constexpr int kResetHour = 6;  // the mountain is closed for the hour before

// In place of the ingots, and in place of the roll.
enum Refusal { kResetting = -1, kLevelTooLow = -2, kWasReset = -3 };
// Sent in the field that otherwise holds the steps of a roll. A paid or free roll starts below the
// summit and moves at least one step, so a negative number there cannot be taken for steps.
enum NoRoll { kNoIngots = -1, kAtTheSummit = -2 };

// The value goes out as mount_type, so the order of these names is part of the protocol.
enum Event { kReward, kNothing, kChance, kBattle, kDuel };
// Codes 1 to 28 are the finds, and code n stands for kFinds[n - 1]. The chance tile must stay one
// above the number of finds: a longer list would run into 29.
enum Code : uint8_t { kBareStep, kChanceTile = 29, kBattleTile, kDuelTile, kChestTile };

// For the codes from 1 on.
constexpr Reward kFinds[]{{item::kGranary},          {item::kSmallEnergyPill},   {item::kSmallStaminaPill},
                          {item::kCopperKey},        {item::kSilverKey},         {item::kGoldKey},
                          {item::kSmallGeneralExp},  {item::kSmallEquipmentExp}, {item::kSmallPrayerStone},
                          {item::kDecree},           {item::kBronzeTruce},       {item::shard(5)},
                          {item::shard(6)},          {item::shard(7)},           {item::shard(8)},
                          {item::shard(9)},          {item::shard(10)},          {item::shard(11)},
                          {item::shard(12)},         {item::kDecreeShard},       {item::kSmallPrayerShard},
                          {item::kLargePrayerShard}, {item::kStarSoulShard},     {item::kDemonSpiritShard},
                          {item::skillBook(0)},      {item::kRations, 2000},     {item::kMerit, 50},
                          {item::kIngots, 10}};

// As "Background/cengjijianglitu.png" lists them.
struct HeightReward {
  int position;
  int ingots;
};
// Must run from the highest tier to the lowest, because beginDay takes the first one reached.
// Position 350 passes over 999 and 600 and earns 80 ingots.
constexpr HeightReward kHeightRewards[]{{999, 300}, {600, 150}, {300, 80}, {100, 30}, {50, 10}};

// The clock is set back six hours before the day is taken, so at 05:30 the climbing day is still
// the one before.
int climbingDay(const World& world) { return World::dayOf(world.now() - kResetHour * kHour); }

// A lord's record of one day's climb. Day -1 matches no climbing day, so a fresh record is treated
// as out of date and gets a board before anything can be rolled.
struct Climb {
  int day = -1;
  int position = 1;  // counted from 1, as on the wire
  int free_rolls = kFreeRolls;
  Event awaited = kNothing;
  std::array<uint8_t, kTiles> tiles{};

  // Gives the steps really taken.
  int move(int steps) {
    // The new position is worked out before the exchange stores it, so from is the old one. A roll
    // of 5 at 997 stops at 999 and gives 2; five steps back from 3 stop at 1 and give -2.
    const int from = std::exchange(position, std::clamp(position + steps, 1, kTiles));
    return position - from;
  }
  // Clears what is awaited even when another event is asked for. A tile therefore pays out once at
  // most, and a request for the wrong event forfeits it.
  bool takes(Event event) { return std::exchange(awaited, kNothing) == event; }
};

// Pays for the height of the last climb, then replaces the whole record. A fresh record stands at
// position 1, below the lowest tier, and earns nothing.
void beginDay(Lord& lord, Climb& climb) {
  const auto earned =
      std::ranges::find_if(kHeightRewards, [&](auto tier) { return climb.position >= tier.position; });
  if (earned != std::end(kHeightRewards)) lord.give({item::kIngots, earned->ingots});

  Dice& dice = lord.world.dice;
  // Resets position, free rolls, awaited event and tiles to their defaults, so the height must
  // have been paid for by now.
  climb = {.day = climbingDay(lord.world)};
  // The start and the summit keep code 0 and stay bare.
  for (int i = 1; i < kTiles - 1; ++i) {
    if (dice.percent(15)) continue;
    // Of the 85 percent of tiles that get here, 40 percent become special: 34 in a hundred
    // overall, against 51 finds and 15 bare ones.
    climb.tiles[i] = static_cast<uint8_t>(dice.percent(40) ? dice.between(kChanceTile, kChestTile)
                                                           : dice.between(1, std::ssize(kFinds)));
  }
}

void award(Lord& lord, auto& answer, Reward reward) {
  lord.give(reward);
  fill<state::mount_res_id>(answer, reward.id);
  fill<state::mount_res_num>(answer, reward.count);
}

// Moves and lets the new tile act, for a roll as for a lucky chance. Finds and chests are handed
// over at once; chance, battle and duel are noted in awaited until their own request comes.
// Whatever was awaited before is overwritten, so rolling on gives it up.
void advance(Session& s, Climb& climb, auto& answer, int steps) {
  fill<state::mount_touzi>(answer, climb.move(steps));
  const int code = climb.tiles[climb.position - 1];
  switch (code) {
    case kBareStep: climb.awaited = kNothing; break;
    case kChanceTile: climb.awaited = kChance; break;
    case kBattleTile: climb.awaited = kBattle; break;
    case kDuelTile: climb.awaited = kDuel; break;
    default:
      climb.awaited = kReward;
      // Just the codes 1 to 28 and the chest reach this branch, which keeps the index within
      // kFinds.
      award(s.lord, answer, code == kChestTile ? s.world.drawItems() : kFinds[code - 1]);
  }
  fill<state::mount_type>(answer, climb.awaited);
}

// A defeat throws the lord back up to five steps. The steps go out, negative or zero, in the field
// that holds the item's id after a victory, and the tile he lands on does not act.
void endFight(Session& s, Climb& climb, auto& answer, bool won) {
  if (won) return award(s.lord, answer, s.world.drawItems());
  fill<state::mount_res_id>(answer, climb.move(-s.world.dice.between(1, 5)));
}

void showBoard(Session& s, Climb& climb, reply::Mountain& answer) {
  answer.set<state::mount_hero>(s.lord.army.seats[0].general);
  answer.set<state::mount_tower>(climb.tiles);
}

void roll(Session& s, Climb& climb, reply::MountainRoll& answer) {
  // Comes before the payment, so a roll at the summit costs neither a free roll nor ingots.
  if (climb.position == kTiles) return answer.set<state::mount_touzi>(kAtTheSummit);
  if (climb.free_rolls > 0) {
    --climb.free_rolls;
  } else if (!s.lord.spend({item::kIngots, kRollPrice})) {
    return answer.set<state::mount_touzi>(kNoIngots);
  }
  // Counted after the payment. The mountain ranking adds up these deeds.
  s.lord.did(Deed::MountainRoll);
  advance(s, climb, answer, s.world.dice.between(1, 6));
}

// In 65 of 100 cases the lord goes forward and the new tile acts, which may be another chance.
// Otherwise he goes back and the tile there does nothing.
void chance(Session& s, Climb& climb, reply::MountainEvent& answer) {
  if (!climb.takes(kChance)) return;
  const int steps = s.world.dice.between(1, 6);
  if (s.world.dice.percent(65)) return advance(s, climb, answer, steps);
  answer.set<state::mount_touzi>(climb.move(-steps));
}

void fightBandits(Session& s, Climb& climb, reply::MountainFight& answer) {
  const Battle battle =
      fight(s.lord.army, raiseBandits(s.world, s.lord.army), s.world.dice, s.world.dice.percent(70));
  fillBattle(answer, battle);
  // The battle is fought and shown in any case, but it brings a prize or a setback only if a
  // battle tile was waiting for it.
  if (climb.takes(kBattle)) endFight(s, climb, answer, battle.won);
}

// Leaves the awaited duel in place, because the request that ends the duel is the one that takes
// it.
void startDuel(Session& s, Climb& /*climb*/, reply::MountainDuel& answer) {
  fillDuel(answer, s.lord, raiseBandits(s.world, s.lord.army));
}

// Gives 0 when the lord may climb. The level is looked at first, so a low lord hears of his level
// even in the closed hour from 05:00 to 06:00.
int refusalFor(const Lord& lord) {
  if (lord.level < kLeastLevel) return kLevelTooLow;
  return lord.world.secondOfDay() / kHour == kResetHour - 1 ? kResetting : 0;
}

// Every reply, a refusal too, says where the lord stands.
template <class Reply>
void answerBy(Session& s, auto rule) {
  Climb& climb = s.lord.record<Climb>();
  int refusal = refusalFor(s.lord);
  if (refusal == 0 && climb.day != climbingDay(s.world)) {
    // Only opening the mountain lays out a new board. Any other request on an old day is refused,
    // so that no roll lands on a board the client has not seen.
    if (std::is_same_v<Reply, reply::Mountain>) {
      beginDay(s.lord, climb);
    } else {
      refusal = kWasReset;
    }
  }

  Reply answer;
  if (refusal == 0) rule(s, climb, answer);
  fill<state::mount_cur_j>(answer, climb.position);
  fill<state::mount_cur_num>(answer, climb.free_rolls);
  fillCounters(answer, s.lord);
  // Written last, so that the refusal stands in the money field whatever was filled in before.
  if (refusal != 0) fill<state::money>(answer, refusal);
  s.send(answer.body());
}

template <class Request, class Reply>
void serve(Zone& zone, void (*rule)(Session&, Climb&, Reply&)) {
  zone.on<Request>([rule](Session& s) { answerBy<Reply>(s, rule); });
}

}  // namespace

void addMountainRules(Zone& zone) {
  serve<request::Mountain>(zone, showBoard);
  serve<request::RollDie>(zone, roll);
  serve<request::MountainChance>(zone, chance);
  serve<request::MountainBattle>(zone, fightBandits);
  serve<request::StartMountainDuel>(zone, startDuel);
  // Registered by hand because this rule reads the request itself, which the rules passed to serve
  // are not given.
  zone.on<request::EndMountainDuel>([](Session& session, const request::EndMountainDuel& asked) {
    answerBy<reply::MountainDuelResult>(session, [&](Session& s, Climb& climb, auto& answer) {
      if (climb.takes(kDuel)) endFight(s, climb, answer, asked.duel == request::EndMountainDuel::Duel::Won);
    });
  });
}

}  // namespace practice
