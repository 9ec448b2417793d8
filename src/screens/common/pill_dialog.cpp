#include "screens/common/pill_dialog.h"

#include "core/state/lord.h"
#include "core/state/shared.h"

namespace screens {
namespace {

using request::Pill;
using request::PillOrder;

constexpr int kPriority = kMenuPriority - 1;
constexpr TextStyle kText{.size = 16, .color = kBlack};
constexpr Face kBuyFace{"Button/bt_purple.png", face::kRow.pressed};

struct Offer {
  std::string_view picture;
  std::string_view text;
  const int& owned;
};

Offer offerOf(PillKind kind, Pill pill) {
  const bool small = pill == Pill::Small;
  if (kind == PillKind::Energy) {
    return small ? Offer{"Handbook/Equip_Small/Things/xyjw.png", "小养精丸X1,售价:", state::xyjw_num}
                 : Offer{"Handbook/Equip_Small/Things/dyjw.png", "大养精丸X1,售价:", state::dyjw_num};
  }
  return small ? Offer{"Handbook/Equip_Small/Things/xhtw.png", "小活体丸X1,售价:", state::xhtw_num}
               : Offer{"Handbook/Equip_Small/Things/dhtw.png", "大活体丸X1,售价:", state::dhtw_num};
}

constexpr int priceOf(Pill pill) { return pill == Pill::Small ? 16 : 30; }

void order(Screen& screen, PillKind kind, PillOrder what) {
  if (kind == PillKind::Energy) return screen.ask(request::EnergyPills{what}, state::TaskView3);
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

PillDialog::PillDialog(Screen& screen, PillOptions options)
    : Panel({.priority = kPriority}), screen_(screen), options_(std::move(options)) {
  addSprites({{"Background/dialogbox440352.png", {0, 43}},
              {"Title/caozuoqueren.png", {0, 190}},
              {"Thing/bag_tou.png", {0, 140}}});
  addLabel(options_.kind == PillKind::Energy ? "主公,精力值不足,可使用养精丸快速回复."
                                             : "主公,体力值不足,可使用活体丸快速回复.",
           kText, {0, 140});
  addCloseButton(*this, {193, 192}, options_.close);
  refresh();
}

void PillDialog::refresh() {
  rows_.removeChildren();
  for (const Pill pill : {Pill::Small, Pill::Large}) {
    const Offer offer = offerOf(options_.kind, pill);
    Node& row = rows_.add({0, pill == Pill::Small ? 0 : -120});
    row.add<CaptionedButton>(
        {0, 70}, face::kRow.litIf(offer.owned > 0), "Button/shiyong.png", [=, this] { UseIsPressed(pill); },
        CaptionedButton::kWellRaised);
    row.add<CaptionedButton>(
        {140, 70}, kBuyFace, "Button/goumai.png", [=, this] { BuyIsPressed(pill); },
        CaptionedButton::kWellRaised);
    row.addSprites({{"Thing/task_tou.png", {-60, 20}},
                    {"Thing/thing_money.png", {-30, 20}},
                    {offer.picture, {-140, 80}},
                    {"Thing/num_b.png", {-110, 47}}});
    row.addLabel(offer.text, kText, {-44, 20, 0, anchor::kRight});
    row.addAtlas(offer.owned, font::kCounter, {-110, 47, 0, anchor::kCentre});
    row.addAtlas(priceOf(pill), font::kCounter, {5, 12});
  }
}

void PillDialog::UseIsPressed(Pill pill) {
  if (screen_.busy() && !options_.refuses_use_while_busy) return;
  if (screen_.busy() || offerOf(options_.kind, pill).owned <= 0) {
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
