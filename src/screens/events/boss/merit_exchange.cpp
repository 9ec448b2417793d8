/*
 * Shows the offers of one category and carries a purchase from the tap to the reward. A tap on an
 * offer stores its index in pickitem_ and opens a confirmation; agreeing sends the request, and
 * onExchanged() deals with the answer. Offers, prices and the merit left are read from state,
 * which each answer to a category request fills anew. setDialog() is the one place where dialog_
 * changes, and idle() relies on it to hold back further picks.
 */
#include "screens/events/boss/merit_exchange.h"

#include <array>

#include "core/protocol/requests/events.h"
#include "core/state/events.h"
#include "core/state/handover.h"
#include "core/state/shared.h"
#include "core/tables/good.h"
#include "screens/common/confirm_box.h"
#include "screens/common/reward_card.h"

namespace screens::events {
namespace {

constexpr Picture kLayout[] = {
    {"Background/bg_big474638.png", {0, 0}}, {"Title/zhangongduihuan.png", {0, 286}},
    {"Button/thing_x.png", {211, 293}},      {"Background/newst1.png", {0, 183.5}},
    {"Thing/bag_tou.png", {0, 236}},         {"Thing/boss_cur.png", {-36, 236}},
};

// At rest and lit.
constexpr std::array<Face, 6> kCategories{{{"Button/wupin1.png", "Button/wupin2.png"},
                                           {"Button/jiangling11.png", "Button/jiangling12.png"},
                                           {"Button/wuqi1.png", "Button/wuqi2.png"},
                                           {"Button/fangju1.png", "Button/fangju2.png"},
                                           {"Button/zuoqi1.png", "Button/zuoqi2.png"},
                                           {"Button/shipin1.png", "Button/shipin2.png"}}};
constexpr int kItems = 0;  // the one category that has no reward card

constexpr int kColumns = 3;
constexpr int kColumnWidth = 148;
constexpr int kListLeft = 18;
// The right edge keeps the column in range: (461 - 18) / 148 is 2, so a touch inside the zone
// never yields a column 3.
constexpr Zone kColumnsZone{.left = kListLeft, .right = 461};

int offers() { return core::countIn(state::boss_d_res_id, state::boss_d_number); }
int priceOf(int offer) { return core::at(core::firstOf(state::boss_d_need_z_g, offers()), offer); }

}  // namespace

// The order of the members in the class matters here: the callbacks given to the tables read
// exchangetab_, which must be initialised before the tables are made.
MeritExchange::MeritExchange(Screen& screen, bool& cardbuilt)
    : Panel({.dims = false}),
      screen_(screen),
      cardbuilt_(cardbuilt),
      merit_(addAtlas("", font::kPower, {38, 236, 1, anchor::kLeft})),
      tabtable_(addTable(*this, {onScreen(23, 556), 1},
                         {.view = {435, 55},
                          .cell = {102, 55},
                          .flow = Flow::Right,
                          .count = [] { return static_cast<int>(kCategories.size()); },
                          .build =
                              [this](Node& cell, int i) {
                                cell.addSprite(
                                    i == exchangetab_ ? kCategories[i].pressed : kCategories[i].normal,
                                    {0, 0, 0, anchor::kBottomLeft});
                              },
                          .tapped = [this](int i) { pickCategory(i); }})),
      itemtable_(addTable(*this, {onScreen(kListLeft, 90), 1},
                          {.view = {445, 460},
                           .cell = {445, 193},
                           .count = [] { return (offers() + kColumns - 1) / kColumns; },
                           .build =
                               [this](Node& cell, int row) {
                                 // Rows are rounded up: 7 offers make 3 rows, and the last one
                                 // asks for offers 6, 7 and 8, of which buildOffer() skips the
                                 // last two.
                                 for (int i = 0; i < kColumns; ++i) buildOffer(cell, row * kColumns + i);
                               },
                           .tapped = [this](int row) { pickOffer(row); }})) {
  addSprites(kLayout);
}

// Answers the first request as well as each change of category, so the merit shown is renewed
// along with the list.
void MeritExchange::showdh() {
  merit_.setNumber(state::boss_d_zhan_g);
  itemtable_.reload();
}

void MeritExchange::buildOffer(Node& cell, int index) {
  if (index >= offers()) return;
  const core::Good good(state::boss_d_res_id[index]);
  Node& offer = cell.add({kColumnWidth * (index % kColumns), 0});
  offer.addSprite("Background/small_bg2.png", {0, 0, 0, anchor::kBottomLeft});
  offer.addSprite(good.smallPicture(), {27, 45, 0, anchor::kBottomLeft});
  offer.addLabel(good.name(), {.size = 18, .fit = 126}, {76, 166});
  offer.addSprite("Thing/zhangong.png", {15, 12, 0, anchor::kBottomLeft});
  offer.addAtlas(priceOf(index), font::kPower, {50, 15});
}

void MeritExchange::pickCategory(int category) {
  if (!idle() || category == exchangetab_) return;
  play(sound::kCheck);
  // Must change before the refresh, because the cells compare their index with it to choose the
  // lit face.
  exchangetab_ = category;
  tabtable_.refresh();
  screen_.ask(request::MeritOffers{category}, state::BossView6);
}

// The table knows only the row; the column is where the finger is.
void MeritExchange::pickOffer(int row) {
  if (!idle() || !kColumnsZone.contains({state::touch_X, state::touch_Y})) return;
  // A touch at x 320 in row 1 gives column (320 - 18) / 148 = 2 and so offer 1 * 3 + 2 = 5.
  const int offer = row * kColumns + (core::toInt(state::touch_X) - kListLeft) / kColumnWidth;
  // The last row may have empty places, and a tap on one picks nothing.
  if (offer >= offers()) return;
  play(sound::kClick);
  // The index keeps its meaning until the answer, since the category cannot be changed while a
  // dialog is open or the screen is busy.
  pickitem_ = offer;
  showmenubuy2();
}

void MeritExchange::showmenubuy2() {
  setDialog(screen_.open<ConfirmBox>(
      10, ConfirmOptions{.confirm = [this] { BuyIsPressed(); }, .cancel = [this] { X2IsPressed(); }}));
  dialog_->addLabel(fmt::format("确定消耗{}战功兑换{}*1?", priceOf(pickitem_),
                                core::Good(state::boss_d_res_id[pickitem_]).name()),
                    {.size = 22, .color = kBlack, .fit = 400}, {0, 5});
}

void MeritExchange::BuyIsPressed() {
  if (screen_.busy()) return;
  setDialog({});
  // Spares a request that is bound to fail. The price is looked up before pickitem_ is reset, as
  // it depends on it.
  if (state::boss_d_zhan_g < priceOf(pickitem_)) {
    pickitem_ = -1;
    return refuse("主公!您的战功不足!");
  }
  play(sound::kClick);
  // The request names the thing by its id, not by its place in the list. pickitem_ stays set
  // because onExchanged() still needs the price.
  screen_.ask(request::ExchangeMerit{core::at(state::boss_d_res_id, pickitem_)}, state::BossView7);
}

void MeritExchange::X2IsPressed() {
  if (screen_.busy()) return;
  play(sound::kClick);
  setDialog({});
  pickitem_ = -1;
}

void MeritExchange::onExchanged() {
  screen_.setBusy(false);
  setDialog({});
  // Reads the price and clears the pick in one step, so that a refusal leaves no pick behind
  // either.
  const int price = priceOf(std::exchange(pickitem_, -1));
  // An answer whose three numbers add up to 0 counts as a refusal. The sum is widened first so
  // that it cannot overflow an int.
  if (int64_t{state::inter_id1} + state::inter_id2 + state::inter_numer == 0)
    return refuse("战功不足!请刷新页面");

  play(sound::kUseItem);
  showtip("兑换成功!");
  // No new offers are requested after a purchase, so the merit is lowered here: 500 less a price
  // of 120 shows 380.
  state::boss_d_zhan_g = core::saturatingSub(state::boss_d_zhan_g, price);
  merit_.setNumber(state::boss_d_zhan_g);
  if (exchangetab_ != kItems) showmenu();
}

void MeritExchange::showmenu() {
  // The exchange returns the old flag while setting it: the first card gets kArmour and later ones
  // kJewel. The flag belongs to the screen, so closing the page does not reset it.
  const Sound jewel_sound = std::exchange(cardbuilt_, true) ? sound::kJewel : sound::kArmour;
  setDialog(screen_.open<RewardCard>(12, RewardOptions{.source = RewardSource::MeritExchange,
                                                       .close = [this] { XIsPressed(); },
                                                       .jewel_sound = jewel_sound}));
}

void MeritExchange::XIsPressed() {
  play(sound::kClick);
  setDialog({});
}

// The lists lie still under a dialog.
void MeritExchange::setDialog(Ref<Panel> dialog) {
  // The former dialog goes before the new one takes its place. An empty argument therefore just
  // closes it and gives the lists their touch back.
  dialog_.remove();
  dialog_ = std::move(dialog);
  tabtable_.setTouchable(!dialog_);
  itemtable_.setTouchable(!dialog_);
}

}  // namespace screens::events
