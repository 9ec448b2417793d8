// The black market: four offers a day, and paid refreshes.
#include <algorithm>

#include "core/checked.h"
#include "core/protocol/replies/entry.h"
#include "core/protocol/requests/entry.h"
#include "practice_server/features.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

using Action = request::BlackMarket::Action;

// These numbers go to the client as they are, in b_shop_type, so they must not be renumbered.
enum Outcome { kRefused = -1, kOpened = 0, kBought = 1, kRefreshed = 2 };

constexpr int kRefreshPrice = 15;
constexpr int kRefreshesADay = 50;
constexpr int kMostRefreshes = 300;

struct Offer {
  Reward goods;
  int price = 0;
  bool sold = false;
};

struct Market {
  explicit Market(Lord& lord) : day(lord.world.day()) { restock(lord.world); }

  void restock(World& world) {
    // Assigning a whole new Offer also sets sold back to false. Prices are multiples of five.
    for (Offer& offer : offers) offer = {world.drawItems(), 5 * world.dice.between(2, 12)};
    // The first place is then overwritten with rations or merit, but keeps the price drawn above.
    offers.front().goods = world.dice.percent(50) ? Reward{item::kRations, 20000} : Reward{item::kMerit, 300};
  }

  void catchUp(World& world) {
    // The exchange stores today and returns the day last seen, so a second call on the same day
    // finds 0 and changes nothing.
    const int days = world.day() - std::exchange(day, world.day());
    if (days <= 0) return;
    // Unused refreshes carry over up to the cap: 40 left after three days away make 190, while 280
    // left after one day stop at 300.
    refreshes = std::min(kMostRefreshes, refreshes + days * kRefreshesADay);
    restock(world);
  }

  int day;
  int refreshes = kRefreshesADay;
  std::array<Offer, 4> offers;
};

Outcome act(Lord& lord, Market& market, Action action) {
  if (action == Action::Open) {
    lord.did(Deed::ViewMarket);
    return kOpened;
  }
  if (action == Action::Refresh) {
    // The refreshes are checked first, so no ingots are spent when none are left.
    if (market.refreshes == 0 || !lord.spend({item::kIngots, kRefreshPrice})) return kRefused;
    --market.refreshes;
    market.restock(lord.world);
    lord.did(Deed::MarketRefresh);
    return kRefreshed;
  }
  // Any other action is the index of an offer. Open and Refresh must be handled above, before the
  // number is used as an index.
  if (!core::inRange(market.offers, static_cast<int>(action))) return kRefused;
  Offer& offer = market.offers[static_cast<int>(action)];
  // A sold offer is refused before the payment is tried, so it is never paid for twice.
  if (offer.sold || !lord.spend({item::kIngots, offer.price})) return kRefused;
  offer.sold = true;
  lord.give(offer.goods);
  return kBought;
}

}  // namespace

void addBlackMarketRules(Zone& zone) {
  zone.on<request::BlackMarket>([](Session& s, const request::BlackMarket& asked) {
    Market& market = s.lord.record<Market>();
    // Must come before act, so that the lord buys from today's offers and not from those of an
    // earlier day.
    market.catchUp(s.world);
    // The action runs before the rest is filled in, so the reply shows the stall as it is
    // afterwards.
    auto stall = with<reply::BlackMarket, state::b_shop_type>(act(s.lord, market, asked.action));
    stall.set<state::b_s_update>(market.refreshes);
    for (int i = 0; const Offer& offer : market.offers) {
      stall.set<state::b_shop_good_id>(i, offer.goods.id);
      stall.set<state::b_shop_good_num>(i, offer.goods.count);
      stall.set<state::b_shop_price>(i, offer.price);
      stall.set<state::b_shop_status>(i++, offer.sold);
    }
    s.reply(stall);
  });
}

}  // namespace practice
