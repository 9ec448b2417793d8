// The gift packs for invitations and for recharges, and those of the day's event.
#include "core/rules/gift_packs.h"

#include "core/checked.h"
#include "core/protocol/replies/entry.h"
#include "core/protocol/replies/shop.h"
#include "core/protocol/requests/shop.h"
#include "practice_server/features.h"
#include "practice_server/rules/milestones.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

using namespace core::literals;
using core::GiftPack;

// Claims are stored by row, so the order is part of the meaning. Each pack needs its three
// rewards, since `listEvent` reads exactly three.
constexpr GiftPack kEventPacks[] = {
    {60, {{{item::kCopperKey, 2}, {item::kSmallEnergyPill, 2}, {item::kSmallStaminaPill, 2}}}},
    {300, {{{item::kSilverKey, 1}, {item::kDecree, 1}, {item::kSmallGeneralExp, 5}}}},
    {1000, {{{item::kSilverKey, 3}, {item::kSmallPrayerStone, 1}, {item::kLargeGeneralExp, 3}}}},
    {3000, {{{item::kGoldKey, 2}, {item::kStarSoulStone, 20}, {item::kDemonSpiritStone, 20}}}},
    {6000, {{{item::kGoldKey, 5}, {item::kLargePrayerStone, 1}, {item::kHeavenStone, 3}}}},
};

// Rows already taken, one set for each kind of pack. They are kept in the lord's lasting record,
// while those of the event are kept with the day in `EventClaims`.
struct Claims {
  std::set<int> invitations;
  std::set<int> recharges;
};

struct EventClaims {
  std::set<int> rows;
};

// A short-lived view of one kind of pack for one lord. The packs are borrowed and `claimed` refers
// to the lord's own set, so adding to it changes the lord even through a const page.
struct Page {
  std::span<const GiftPack> packs;
  int progress;
  std::set<int>& claimed;

  // The reply has room for 13 rows whatever the number of packs; rows past the last pack stay 0. A
  // list of more than 13 packs would write beyond the array.
  std::array<int, 13> states() const {
    std::array<int, 13> rows{};
    for (int row = 0; row < std::ssize(packs); ++row)
      rows[row] = milestone(progress, packs[row].milestone, claimed.contains(row));
    return rows;
  }
};

// Events last a day, and count recharges and spending by turns.
bool countsSpending(const World& world) { return world.day() % 2 == 0; }

Page invitations(Lord& lord) {
  return {core::invitationPacks(lord.channel), lord.invited, lord.record<Claims>().invitations};
}

// Measured by all that was ever bought, unlike the event, which looks at today alone.
Page recharges(Lord& lord) {
  return {core::rechargePacks(), lord.timesEver(Deed::IngotsBought), lord.record<Claims>().recharges};
}

Page event(Lord& lord) {
  // The deed must follow the same rule as the text in `listEvent`: on day 4 spending counts, on
  // day 5 recharges do.
  const int ingots = lord.timesToday(countsSpending(lord.world) ? Deed::IngotsSpent : Deed::IngotsBought);
  return {kEventPacks, ingots, lord.today<EventClaims>().rows};
}

// Serves all three kinds, which differ just in the type of the reply and in the page.
template <class Reply>
Reply listing(const Page& page) {
  return with<Reply, state::Present_quantity, state::Present_yorn>(page.progress, page.states());
}

void listInvitations(Session& s) {
  auto gifts = listing<reply::InvitationGifts>(invitations(s.lord));
  gifts.set<state::invitekey>(core::u2a(s.lord.inviteCode));
  s.reply(gifts);
}

void listEvent(Session& s) {
  const bool spending = countsSpending(s.world);
  auto gifts = listing<reply::EventGifts>(event(s.lord));
  gifts.set<state::Present_payuse>(spending);
  gifts.set<state::Present_desc>(spending ? "今日累计消费元宝,即可领取好礼"_gb
                                          : "今日累计充值元宝,即可领取好礼"_gb);
  gifts.set<state::Present_number>(std::ssize(kEventPacks));
  for (int row = 0; const auto& [goal, rewards] : kEventPacks) {
    gifts.set<state::Present_xy_m>(row, goal);
    gifts.set<state::Present_res>(row, {rewards[0].id, rewards[1].id, rewards[2].id});
    gifts.set<state::Present_num>(row++, {rewards[0].count, rewards[1].count, rewards[2].count});
  }
  s.reply(gifts);
}

// `pageOf` chooses the kind of pack. It is called at each claim and not at registration, because
// the progress and the claims belong to the lord who asks.
template <class Request>
void onClaim(Zone& zone, Page (*pageOf)(Lord&)) {
  zone.on<Request>([pageOf](Session& s, const Request& claim) {
    const Page page = pageOf(s.lord);
    // The state is worked out on the server, so a row that is not yet reached or was already taken
    // ends here, with nothing given.
    if (core::at(page.states(), claim.row) != kClaimable) return;
    // This writes to the lord's own set, which is what makes the row no longer claimable next
    // time.
    page.claimed.insert(claim.row);
    s.lord.giveAll(page.packs[claim.row].rewards);
  });
}

void markHub(Session& s, reply::Hub& hub) {
  // The order gives the numbers that are sent: 0, 1 and 2.
  enum { kClosed, kOpen, kUnclaimed };
  const bool waiting = std::ranges::count(event(s.lord).states(), kClaimable) > 0;
  // Teaching comes before all else: the event shows as closed then, even if a pack is waiting.
  hub.set<state::main_pay_hd>(s.lord.inTeaching ? kClosed : waiting ? kUnclaimed : kOpen);
}

}  // namespace

void addGiftPackRules(Zone& zone) {
  zone.on<request::InvitationPacks>(listInvitations);
  zone.on<request::RechargePacks>(
      [](Session& s) { s.reply(listing<reply::RechargeGifts>(recharges(s.lord))); });
  zone.on<request::EventPacks>(listEvent);
  onClaim<request::ClaimInvitationPack>(zone, invitations);
  onClaim<request::ClaimRechargePack>(zone, recharges);
  onClaim<request::ClaimEventPack>(zone, event);
  zone.amend<reply::Hub>(markHub);
}

}  // namespace practice
