/*
 * Maps each reply's code to a function that decodes the body and writes it to the game state. The
 * table is built and sorted at compile time from one list of types, and `store` searches it by the
 * code at the head of the body. Unique codes make that search unambiguous.
 */
#include "core/protocol/registry.h"

#include <algorithm>

#include "core/protocol/replies/army.h"
#include "core/protocol/replies/conquest.h"
#include "core/protocol/replies/entry.h"
#include "core/protocol/replies/events.h"
#include "core/protocol/replies/growth.h"
#include "core/protocol/replies/shop.h"
#include "core/protocol/replies/social.h"

namespace reply {
namespace {

// `derive` must come last, since it works on state that `store` has just written: `BagCounts` sums
// the new `heronum` and `equipnum`. The message is still alive then, so `derive` can also read
// carried values from it. Types without a `derive` skip the step at compile time.
template <class Message>
void storeAs(std::span<const uint8_t> body) {
  Message message;
  message.read(body);
  message.store();
  if constexpr (requires { message.derive(); }) message.derive();
}

// Sorting here lets the list below be grouped by screen instead of by code.
template <class... Messages>
constexpr auto sortedByCode() {
  std::array entries{Entry{Messages::kCode, Messages::kSize, storeAs<Messages>}...};
  std::ranges::sort(entries, {}, &Entry::code);
  return entries;
}

// A reply type left out of this list still compiles, but `store` then returns false for its code.
constexpr auto kEntries = sortedByCode<
    // entry
    Hub, Statistics, BlackMarket, GiftCode, NoticeBoard, SigninPrizes, SigninSpin, TreasureBox, CreateLord,
    RandomName, Settings, Rename, Notices, NewPlayerTask, LevelReward,
    // army
    BagCounts, CollectionRewards, BagGenerals, BagEquipment, BagItems, GeneralDetail, EquipmentDetail,
    Decompose, Formation, ArmyEquipment, Unequip, BackpackGenerals, ArmyGeneral, BackpackEquipment,
    SetFormation, Equip, Posts, ConferPost,
    // conquest
    CityTasks, DoCityTask, EnergyPills, UseEnergyPill, Targets, SearchTarget, Attack, TargetCamp,
    StealRations, CaptureCandidates, Capture, StaminaPills, UseStaminaPill, Lairs, EnterLair, March,
    UseGranary,
    // growth
    StrengthenGeneral, StrengthenEquipment, FeedGeneral, FeedEquipment, RaiseLoyalty, RaiseSpirit,
    StarUpGeneral, StarUpEquipment, Skills, SkillUp, Handbook, HandbookGenerals, HandbookEquipment,
    HandbookItems, HandbookSkills, Recipes, Compose, BuyPost,
    // events
    BossCountdown, BossPanel, BossFight, BossHit, BossRecord, MeritShop, MeritExchange, Arena, ArenaMatch,
    Territories, Territory, JoinTerritory, SupplyTerritory, Mountain, MountainRoll, MountainEvent,
    MountainFight, MountainDuel, MountainDuelResult,
    // shop
    Shop, OpenBox, Pray, ShopSpin, FirstRecharge, Interior, InteriorOrder, UseDecree, MonthlyLogin, Wish,
    MakeWish, HolidayTasks, ClaimHolidayTask, ExchangeOffers, Exchange, SupplyPacks, ClaimSmallPack,
    FiveElements, ConvertElement, TreasureHunt, Hunt, ClaimLargePack, RechargeGifts, InvitationGifts,
    EventGifts, DailyTasks, ClaimDailyTask,
    // social
    ChatLog, ChatLine, Ranking, PlayerCard, Captives, PlayerArmy, Harvest, Brothers, BrotherCandidates,
    SearchPlayer, BrotherGift, ProposeBrotherhood, News, AnswerBrotherhood>();

// Comparing neighbours is enough because the table is sorted. With a duplicate, `lower_bound`
// would reach only the first of the two.
static_assert(std::ranges::adjacent_find(kEntries, {}, &Entry::code) == kEntries.end(),
              "Two replies share a code");

}  // namespace

std::span<const Entry> registry() { return kEntries; }

bool store(std::span<const uint8_t> body) {
  const int32_t code = core::wire::codeOf(body);
  const auto entry = std::ranges::lower_bound(kEntries, code, {}, &Entry::code);
  // `lower_bound` gives the first code not below the wanted one, so a match still has to be
  // confirmed. The end test goes first, as a code above the largest has no entry to read.
  if (entry == kEntries.end() || entry->code != code) return false;
  entry->store(body);
  return true;
}

}  // namespace reply
