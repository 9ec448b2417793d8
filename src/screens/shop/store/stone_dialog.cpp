/*
 * Offers the two prayer stones with their pictures, names, stock and price, and handles buying or
 * using either. Buying changes the shared money and stock first, then sends the request and
 * rebuilds both rows, so the new count shows without waiting for a reply. Using a stone only
 * passes the choice on to the callback.
 */
#include "screens/shop/store/stone_dialog.h"

#include "core/send.h"
#include "core/state/lord.h"
#include "core/tables/good.h"
#include "screens/shop/store/shelves.h"

namespace screens::shop {
namespace {

// The stones stand in other rows of the props on one channel.
int32_t codeOf(Stone stone) { return core::propCode(itemOf(stone), core::_TERRACE()); }
const core::Article& articleOf(Stone stone) { return *core::articleOf(codeOf(stone), core::_TERRACE()); }

}  // namespace

int32_t itemOf(Stone stone) {
  return stone == Stone::Small ? core::item::kSmallPrayerStone : core::item::kLargePrayerStone;
}

StoneDialog::StoneDialog(StoneOptions options)
    : OfferDialog("主公,请选择需要使用的祈祷石.", options.close), options_(std::move(options)) {
  showRows();
}

// Stock is read anew on each call, so this must run after every change of stock made here.
void StoneDialog::showRows() {
  const auto offer = [this](Stone stone) {
    const core::Article& article = articleOf(stone);
    return Offer{.picture = core::Good(itemOf(stone)).smallPicture(),
                 .name = article.name,
                 .owned = stockOf(itemOf(stone)),
                 .price = article.price().count,
                 .use = [=, this] { YongIsPressed(stone); },
                 .buy = [=, this] { MaiIsPressed(stone); }};
  };
  showOffers(offer(Stone::Small), offer(Stone::Large));
}

void StoneDialog::MaiIsPressed(Stone stone) {
  const int price = articleOf(stone).price().count;
  // With 50 ingots, a price of 50 passes and leaves 0; at 51 the purchase is refused before
  // anything changes.
  if (state::money < price) {
    refuse("元宝不足,请充值!");
  } else {
    play(sound::kClick);
    state::money -= price;
    changeStock(itemOf(stone), 1);
    core::send(request::Buy{codeOf(stone)});
    showRows();
  }
  options_.on_buy();
}

// The stock is not lowered here.
void StoneDialog::YongIsPressed(Stone stone) {
  if (stockOf(itemOf(stone)) < 1)
    return refuse(stone == Stone::Small ? "暂无小祈祷石,购买后使用!" : "暂无大祈祷石,购买后使用!");
  play(sound::kClick);
  options_.use(stone);
}

}  // namespace screens::shop
