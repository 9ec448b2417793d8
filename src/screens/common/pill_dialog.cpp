/*
 * Offers a small and a large pill of one kind and turns the presses into requests. The kind
 * selects the wording, the pictures, the request and the flag that the screen waits for. Counts
 * are read from the state when the offers are built, so the owner has to call `refresh` after a
 * reply that changes them.
 */
#include "screens/common/pill_dialog.h"

#include "core/state/lord.h"
#include "core/state/shared.h"

namespace screens {
namespace {

using request::Pill;
using request::PillOrder;

struct Stock {
  std::string_view picture;
  std::string_view name;
  int owned;
};

// Reads the count anew at each call, so `UseIsPressed` tests the present number and not the one on
// display.
Stock stockOf(PillKind kind, Pill pill) {
  const bool small = pill == Pill::Small;
  if (kind == PillKind::Energy) {
    return small ? Stock{"Handbook/Equip_Small/Things/xyjw.png", "小养精丸X1", state::xyjw_num}
                 : Stock{"Handbook/Equip_Small/Things/dyjw.png", "大养精丸X1", state::dyjw_num};
  }
  return small ? Stock{"Handbook/Equip_Small/Things/xhtw.png", "小活体丸X1", state::xhtw_num}
               : Stock{"Handbook/Equip_Small/Things/dhtw.png", "大活体丸X1", state::dhtw_num};
}

// The offer shows this price and `BuyIsPressed` tests the money against it, so the two agree.
constexpr int priceOf(Pill pill) { return pill == Pill::Small ? 16 : 30; }

void order(Screen& screen, PillKind kind, PillOrder what) {
  if (kind == PillKind::Energy) return screen.ask(request::EnergyPills{what}, state::TaskView3);
  // Stamina replies raise two flags, but `ask` is given one. The other is lowered here, before the
  // request, so that a value left from an earlier reply is not taken for this one.
  state::SportsView3 = false;
  screen.ask(request::StaminaPills{what}, state::FightView10);
}

void use(Screen& screen, PillKind kind, Pill pill) {
  if (kind == PillKind::Energy) return screen.ask(request::UseEnergyPill{pill}, state::TaskView4);
  state::SportsView4 = false;
  screen.ask(request::UseStaminaPill{pill}, state::FightView11);
}

}  // namespace

void askForPills(Screen& screen, PillKind kind) { order(screen, kind, PillOrder::Offer); }

void announcePillBought() {
  play(sound::kGotGeneral);
  showtip("购买成功");
}

// The base class is built first, while `options` is still whole; only afterwards is it moved into
// `options_`.
PillDialog::PillDialog(Screen& screen, PillOptions options)
    : OfferDialog(options.kind == PillKind::Energy ? "主公,精力值不足,可使用养精丸快速回复."
                                                   : "主公,体力值不足,可使用活体丸快速回复.",
                  options.close),
      screen_(screen),
      options_(std::move(options)) {
  refresh();
}

void PillDialog::refresh() {
  // The handlers outlive this call, so they hold their own copy of `pill`.
  const auto offer = [this](Pill pill) {
    const auto [picture, name, owned] = stockOf(options_.kind, pill);
    return Offer{std::string(picture),
                 name,
                 owned,
                 priceOf(pill),
                 [=, this] { UseIsPressed(pill); },
                 [=, this] { BuyIsPressed(pill); }};
  };
  showOffers(offer(Pill::Small), offer(Pill::Large));
}

void PillDialog::UseIsPressed(Pill pill) {
  // Without `refuses_use_while_busy` a press on a busy screen ends here in silence. With it, the
  // press goes on to the same error sound as an empty stock.
  if (screen_.busy() && !options_.refuses_use_while_busy) return;
  if (screen_.busy() || stockOf(options_.kind, pill).owned <= 0) {
    play(sound::kError);
    return;
  }
  play(sound::kClick);
  use(screen_, options_.kind, pill);
  play(sound::kUseItem);
  if (options_.on_use) options_.on_use();
}

void PillDialog::BuyIsPressed(Pill pill) {
  if (screen_.busy()) return;
  // The exact price is enough: 30 buys a large pill, while 29 leads to the shop, with no request
  // sent and `on_buy` not called.
  if (state::money < priceOf(pill)) {
    showtip("主公,元宝不足,请先充值");
    play(sound::kPage);
    return go(Route::Shop);
  }
  play(sound::kClick);
  order(screen_, options_.kind, pill == Pill::Small ? PillOrder::BuySmall : PillOrder::BuyLarge);
  if (options_.on_buy) options_.on_buy();
}

}  // namespace screens
