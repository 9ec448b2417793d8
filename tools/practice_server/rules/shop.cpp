// The shop: its shelves, its boxes with their prayers, and the marks of the first recharges.
#include "core/rules/shop.h"

#include "core/checked.h"
#include "core/protocol/replies/shop.h"
#include "core/protocol/requests/shop.h"
#include "practice_server/features.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

using core::Box;
using core::Grade;

constexpr int kBoxRations = 888;
constexpr int kRedraws = 20;  // for a prize that is on the ring already

// A box keeps its prizes and its prayer until one of them is drawn.
struct Contents {
  std::array<int, 12> prizes{};
  std::optional<int> wished;
  int wish_percent = 0;
};

// Kept in the lord's record under the box number. An entry appears when a box is first looked into
// and goes when a prize is drawn.
struct OpenBoxes {
  std::map<int32_t, Contents> by_number;
};

// Boxes are numbered row by row. With three columns, number 7 would be row 2, column 1.
Box boxOf(int32_t number) { return {number / Box::kColumns, number % Box::kColumns}; }

// Null unless there is such a box, and he has its key.
Contents* lookInto(Lord& lord, int32_t number) {
  const Box box = boxOf(number);
  // The sign is tested apart from the row, since a small negative number divides to row 0.
  if (number < 0 || box.row >= Box::kRows || lord.count(box.key()) < 1) return nullptr;

  const auto [found, fresh] = lord.record<OpenBoxes>().by_number.try_emplace(number);
  auto& prizes = found->second.prizes;
  // Only a new entry is filled; a box seen before keeps the prizes it showed.
  for (int slot = 0; fresh && slot < std::ssize(prizes); ++slot) {
    // The corners hold the next better grade; in the best box, two of them hold the next worse.
    const int step = box.column == 0 ? (slot % 6 == 0 ? 1 : 0) : (slot % 3 == 0 ? -1 : 0);
    const core::Kind kind = box.holdsGenerals() ? core::Kind::General : core::Kind::Equipment;
    // Column 0 gives grade 1, with grade 2 in slots 0 and 6. Column 2 gives grade 3, with grade 2
    // in slots 0, 3, 6 and 9.
    const Wanted wanted{kind, box.row % Box::kFactionRows + 1, Grade{box.column + 1 + step}};
    int32_t prize = lord.world.draw(wanted);
    // The limit ends the search when too few different prizes exist, and a repeated one is then
    // accepted.
    for (int tries = 0; tries < kRedraws && std::ranges::count(prizes, prize) > 0; ++tries)
      prize = lord.world.draw(wanted);
    prizes[slot] = prize;
  }
  // Points into the map, so it holds until spin erases the entry.
  return &found->second;
}

// A null pointer, for a box that cannot be opened, gives an empty reply.
template <class Reply>
void show(Session& s, const Contents* contents) {
  if (!contents) return s.reply(Reply{});
  s.reply(with<Reply, state::shop_res_id, state::shop_yorn>(contents->prizes, contents->wished.has_value()));
}

void buy(Session& s, const request::Buy& order) {
  const core::Article* article = core::articleOf(order.article, s.lord.channel);
  if (!article || !s.lord.spend(article->price())) return;
  s.lord.give(article->goods);
  // An id of 0 means that the article comes without a gift.
  if (article->gift.id != 0) s.lord.give(article->gift);
}

void pray(Session& s, const request::Pray& prayer) {
  const bool large = prayer.stone == request::Pray::Stone::Large;
  Contents* contents = lookInto(s.lord, prayer.box);
  // The stone is spent as the last condition, so a second prayer, a wrong slot or a closed box
  // costs nothing.
  if (contents && !contents->wished && core::inRange(contents->prizes, prayer.slot) &&
      s.lord.spend({large ? item::kLargePrayerStone : item::kSmallPrayerStone})) {
    contents->wished = prayer.slot;
    // A small stone gives the wished slot a little over half: 50 percent directly, and a twelfth
    // of the other 50 by the ordinary draw, about 54 in all.
    contents->wish_percent = large ? 100 : 50;
    if (large) s.lord.did(Deed::LargePrayer);
  }
  show<reply::Pray>(s, contents);
}

void spin(Session& s, const request::SpinBoxWheel& draw) {
  const Contents* contents = lookInto(s.lord, draw.box);
  if (!contents) return s.reply(with<reply::ShopSpin, state::shop_get_tag>(-1));

  Dice& dice = s.world.dice;
  const int slot =
      dice.percent(contents->wish_percent) ? *contents->wished : dice.below(std::ssize(contents->prizes));
  auto result = with<reply::ShopSpin, state::shop_get_tag>(slot);
  fillPrize(result, s.lord.give({contents->prizes[slot]}));
  s.lord.spend({boxOf(draw.box).key()});
  s.lord.give({item::kRations, kBoxRations});
  // Ends the life of contents, so the prize had to be read before. The next key finds the box
  // filled anew.
  s.lord.record<OpenBoxes>().by_number.erase(draw.box);
  s.lord.did(Deed::OpenBox);
  s.reply(result);
}

void markRecharges(Session& s) {
  reply::FirstRecharge marks;
  // Marks follow the order of the recharge amounts: each is true if the lord has ever paid just
  // that amount.
  for (int i = 0; const int amount : core::kRechargeAmounts)
    marks.set<state::isfirstpay>(i++, std::ranges::count(s.lord.payments, amount) > 0);
  s.reply(marks);
}

}  // namespace

void addShopRules(Zone& zone) {
  zone.on<request::Shop>([](Session& s) { s.reply(reply::Shop{}); });
  zone.on<request::Buy>(buy);
  zone.on<request::OpenBox>([](Session& s, const request::OpenBox& asked) {
    show<reply::OpenBox>(s, lookInto(s.lord, asked.box));
  });
  zone.on<request::Pray>(pray);
  zone.on<request::SpinBoxWheel>(spin);
  zone.on<request::RechargeOffers>(markRecharges);
}

}  // namespace practice
