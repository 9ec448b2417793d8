/*
 * Runs the shop as a set of states: enter switches panel_state_ and clears what the last state had
 * open, and the show methods then open the next panel. Requests name a flag, and myUpdate turns
 * each raised flag into the next step. A box goes from the tapped row through confirmation, lid
 * and ring, with a prayer if wanted, to the draw and the reward card. Purchases, stones and keys
 * are booked in the local stock at once, without waiting for a reply.
 */
#include "screens/shop/store/shop_view.h"

#include "core/state/shared.h"
#include "core/state/shop.h"
#include "engine/director.h"
#include "engine/files.h"
#include "screens/common/reward_card.h"
#include "screens/shop/store/confirmations.h"
#include "screens/shop/store/shelves.h"

namespace screens::shop {
namespace {

using core::Shelf;

constexpr Picture kFrame[] = {
    {"Background/bg_big480718.png", {240, 441}}, {"Background/bg_guangbo.png", {240, 780, 1}},
    {"Background/bg_big474638.png", {240, 400}}, {"Title/shangcheng.png", {240, 686, 1}},
    {"Button/thing_x.png", {451, 693, 2}},
};

// An update may bring a new one, to advertise an offer.
constexpr std::string_view kBanner = "Background/shop_bg.png";

// At rest, and chosen.
constexpr Face kTabs[] = {{"Button/kaibao2.png", "Button/kaibao1.png"},
                          {"Button/daoju2.png", "Button/daoju1.png"},
                          {"Button/libao2.png", "Button/libao1.png"}};

constexpr Zone kCloseMark{.left = 420, .top = 78, .bottom = 138};
constexpr Zone kBuyButtons{.left = 320, .right = 420};
constexpr Zone kBoxes{.left = 18, .right = 461};
constexpr Seconds kLidTime = 2.1;

std::span<const core::Article> articlesOn(Shelf shelf) { return core::articles(shelf, core::_TERRACE()); }

}  // namespace

// What is shown.

ShopView::ShopView() {
  addSprites(kFrame);
  addBottomBar({.own_tab = Route::Shop});
}

void ShopView::initvariable() {
  // Has to come before the sprite is added, so that the preference is in force when the banner is
  // loaded.
  director().files().preferUpdated(kBanner);
  addSprites({{kBanner, {240, 518, 3}}, {"Background/newst2.png", {168, 613, 1}}});
  recharge_button_ = add<CaptionedButton>(
      {390, 612, 4}, Face{"Button/juanzhouliang.png", "Button/juanzhouan.png"}, "Button/chongzhi.png",
      [this] { PayIsPressed(); }, Point{});
  tab_table_ = addTable(*this, {29, 586, 2},
                        {.view = {280, 55},
                         .cell = {100, 56},
                         .flow = Flow::Right,
                         .count = [] { return std::ssize(kTabs); },
                         .build = [this](Node& cell, int index) { addTab(cell, index); },
                         .tapped = [this](int index) { tapTab(index); }});
  // Asked anew at each call, so one change of cur_tab_ switches the number, the content and the
  // height of the rows together.
  const auto boxes = [this] { return cur_tab_ == Shelf::Boxes; };
  // A tap on a row only notes its index. onTap acts on it, because it also needs to know where
  // across the row the finger was.
  item_table_ = addTable(
      *this, {18, 90, 2},
      {.view = {445, 367},
       .cell = kArticleRow,
       .count = [this, boxes] { return boxes() ? core::Box::kRows : std::ssize(articlesOn(cur_tab_)); },
       .build = [this](Node& cell, int index) { addRow(cell, index); },
       .tapped = [this](int index) { sel_index_ = index; },
       .length = [boxes](int) { return (boxes() ? kBoxRow : kArticleRow).height; }});
  resources_.refresh();
  initmarquee();
}

void ShopView::addTab(Node& cell, int index) const {
  cell.addSprite(Shelf{index} == cur_tab_ ? kTabs[index].pressed : kTabs[index].normal,
                 {0, 0, 0, anchor::kBottomLeft});
}

void ShopView::addRow(Node& cell, int index) const {
  if (cur_tab_ == Shelf::Boxes) return addBoxRow(cell, index);
  addArticleRow(cell, articlesOn(cur_tab_)[index], cur_tab_);
}

void ShopView::showTab(Shelf tab) {
  // Set first, because the callbacks of both tables read it. The list then needs a full reload, as
  // its rows change in number and height.
  cur_tab_ = tab;
  item_table_->reload();
  tab_table_->refresh();
}

// Closes whatever belonged to the state before.
void ShopView::enter(State state) {
  panel_state_ = state;
  dialog_.remove();
  // Only hidden, since showmenupay uses the same page again; the dialogs are built afresh each
  // time.
  if (pay_menu_) pay_menu_->setVisible(false);
  wish_menu_.remove();
  // The ring has to outlast the choice of stone and the wish, because showmenuqidao puts the stone
  // into it and the draw still follows.
  if (mayLeave()) ring_menu_.remove();
  // These controls are made in initvariable, so enter must not run before it.
  for (Node* control :
       std::initializer_list<Node*>{tab_table_.get(), item_table_.get(), recharge_button_.get()})
    control->setTouchable(state == State::Lists);
}

void ShopView::showmenubuy(int row) {
  enter(State::Confirmation);
  // Only the row is kept. BuyIsPressed finds the article again through cur_tab_, which cannot be
  // changed by a tap meanwhile, as the tabs take no touches in this state.
  const ConfirmOptions options{.confirm = [this, row] { BuyIsPressed(row); },
                               .cancel = [this] { XIsPressed(); }};
  dialog_ = open<PurchaseDialog>(5, options, articlesOn(cur_tab_)[row]);
}

void ShopView::showmenubuy2() {
  enter(State::Confirmation);
  const ConfirmOptions options{.confirm = [this] { openBox(); }, .cancel = [this] { XIsPressed(); }};
  dialog_ = open<BoxDialog>(5, options, box_);
}

void ShopView::showmenupay() {
  if (!mayLeave()) return;
  enter(State::Recharge);
  if (!pay_menu_) pay_menu_ = open<RechargePage>(5, *this, [this] { XIsPressed(); });
  pay_menu_->show();
}

// The screen stays busy until the prizes are there.
void ShopView::openLid(std::string_view movement) {
  enter(State::Ring);
  addArmature("baoxiang", movement, {kScreenCentre, 50}).removeWhenDone();
  after(kLidTime, [this] { showmenuopen(); });
}

void ShopView::showmenuopen() {
  // Ends the wait that began with the request in openBox or pray.
  setBusy(false);
  if (mayLeave()) return;
  // A newly opened box gets a new ring; after a prayer the ring is still there and is only
  // refreshed.
  if (!ring_menu_) ring_menu_ = open<BoxRing>(5, box_, [this] { ChouIsPressed(); });
  ring_menu_->refresh();
}

void ShopView::showmenu2() {
  enter(State::Stones);
  dialog_ = open<StoneDialog>(18, StoneOptions{.use = [this](Stone stone) { showmenuqidao(stone); },
                                               .on_buy = [this] { resources_.refreshWealth(); },
                                               .close = [this] { X4IsPressed(); }});
}

void ShopView::showmenuqidao(Stone stone) {
  enter(State::Wish);
  stone_kind_ = stone;
  ring_menu_->showStone(itemOf(stone));
  wish_menu_ = open<WishChoice>(8, [this] { pray(); });
}

void ShopView::showmenu() {
  enter(State::Drawn);
  dialog_ = open<RewardCard>(12, RewardOptions{RewardSource::Shop, [this] { X3IsPressed(); }});
}

// What each reply does.

void ShopView::onShown() {
  lower(state::ShopView2, state::ShopView3, state::ShopView4, state::ShopView5);
  ask(request::Shop{}, state::ShopView1);
}

void ShopView::myUpdate() {
  if (answered(state::ShopView1) && !item_table_) initvariable();
  // The steps below use the controls of the lists, so their flags wait until these are built.
  if (!item_table_) return;

  if (take(state::ShopView2)) onBoxOpened();
  if (take(state::ShopView4)) {
    resources_.refreshWealth();
    openLid("2");
  }
  if (answered(state::ShopView5)) showmenupay();
  // The state moves to Drawn as soon as turn returns true; the card itself is opened through the
  // callback.
  if (ring_menu_ && ring_menu_->turn(state::ShopView3, [this] { showmenu(); })) {
    enter(State::Drawn);
    resources_.refreshWealth();
  }
  if (pay_menu_) pay_menu_->poll();
}

void ShopView::onBoxOpened() {
  resources_.refreshWealth();
  // A first prize of 0 means that the box was not opened for want of a key. The player is then
  // taken to the props and the screen is freed here, as no lid will do it.
  if (state::shop_res_id[0] != 0) return openLid("1");
  refuse("钥匙数量不足,请先购买!");
  enter(State::Lists);
  showTab(Shelf::Props);
  setBusy(false);
}

// What each touch does.

Claim ShopView::onPress(const Touch& touch) {
  // Forgets the row of the last touch, or a tap that hits no row could act on the old one.
  sel_index_.reset();
  return Screen::onPress(touch);
}

void ShopView::onTap(Point at) {
  if (panel_state_ == State::Lists && tapReturn(at, kCloseMark)) return;
  // Tried before the busy check, so the bottom bar can leave the shop even during a request, as
  // long as mayLeave allows it.
  if (const std::optional<Route> tab = tabAt(at); tab && mayLeave()) {
    if (tab == Route::Shop) return stopEffects();
    leaveFor(*tab);
    return setBusy(true);
  }
  if (busy()) return;
  if (panel_state_ == State::Lists && sel_index_) {
    // Boxes react across the whole row, articles only in the strip of their buy buttons.
    if ((cur_tab_ == Shelf::Boxes ? kBoxes : kBuyButtons).contains(at)) tapRow(*sel_index_, at.x);
  } else if (panel_state_ == State::Ring && BoxRing::kPrayerIcon.contains(at)) {
    tapPrayerIcon();
  } else if (wish_menu_) {
    wish_menu_->tap(at);
  }
}

void ShopView::onBackKey() {
  // While a payment runs the key does nothing, because this screen's poll has to pick up its
  // result.
  if (mayLeave() && !(pay_menu_ && pay_menu_->paying())) leaveFor(Route::Hub);
}

void ShopView::tapTab(int index) {
  if (busy() || Shelf{index} == cur_tab_) return;
  play(sound::kCheck);
  showTab(Shelf{index});
}

void ShopView::tapRow(int row, float x) {
  if (cur_tab_ != Shelf::Boxes) {
    play(sound::kCheck);
    return showmenubuy(row);
  }
  play(sound::kClick);
  // A tap at 200 gives 182 / 148, so column 1. At the right edge, 461, it is 443 / 148, which
  // still cuts down to 2.
  box_ = {row, static_cast<int>(x - kBoxes.left) / kBoxWidth};
  showmenubuy2();
}

void ShopView::tapPrayerIcon() {
  if (!ring_menu_ || ring_menu_->spinning()) return;
  // While a prayer is in force a second one is turned away before any stone is chosen.
  if (state::shop_yorn) return refuse("已祈祷,请点击抽取!");
  play(sound::kClick);
  showmenu2();
}

void ShopView::PayIsPressed() {
  if (busy()) return;
  play(sound::kClick);
  // Entered before the reply, so the lists take no touches while the offers are on their way.
  enter(State::Recharge);
  ask(request::RechargeOffers{}, state::ShopView5);
}

// The server does not answer a purchase, so it is booked here.
void ShopView::BuyIsPressed(int row) {
  // Closes the dialog first, so a refusal also leaves the player at the list.
  enter(State::Lists);
  const core::Article& article = articlesOn(cur_tab_)[row];
  const core::Reward price = article.price();
  // Checked before anything is booked or sent: a purchase that cannot be paid changes no stock and
  // sends no request.
  if (stockOf(price.id) < price.count)
    return refuse(price.id == core::item::kIngots ? "元宝不足,请先充值!" : "军粮不足!");

  play(sound::kGotGeneral);
  showtip("购买成功!");
  changeStock(price.id, -price.count);
  changeStock(article.goods.id, article.goods.count);
  core::send(request::Buy{core::articleCode(cur_tab_, row)});
  resources_.refreshWealth();
  // The rows show the stock, which has just changed.
  item_table_->refresh();
}

// The server checks the key, and takes it only at the draw.
void ShopView::openBox() {
  play(sound::kClick);
  enter(State::Lists);
  ask(request::OpenBox{box_.number()}, state::ShopView2);
}

void ShopView::ChouIsPressed() {
  // The ring stays on screen beneath the stone and wish dialogs, so its button has to check the
  // state as well as a spin under way.
  if (panel_state_ != State::Ring || busy() || ring_menu_->spinning()) return;
  play(sound::kClick);
  ring_menu_->startSpin();
  // Lowered before the request goes out, so that a flag left from an earlier draw cannot pass for
  // this one's reply.
  lower(state::ShopView3);
  core::send(request::SpinBoxWheel{box_.number()});
  changeStock(box_.key(), -1);
}

void ShopView::pray() {
  if (busy()) return;
  const std::optional<int> slot = wish_menu_->slot();
  // Nothing is sent and no stone is spent until a prize is chosen; the slot may be read only after
  // this check.
  if (!slot) return refuse("请选择需要祈祷的物品!");
  play(sound::kClick);
  ask(request::Pray{box_.number(), *slot, state::shop_res_id[*slot], stone_kind_}, state::ShopView4);
  // Taken at once, while the display of wealth follows with the reply in myUpdate.
  changeStock(itemOf(stone_kind_), -1);
}

void ShopView::XIsPressed() {
  // A pending payment keeps the screen busy, so the recharge page cannot be closed under it.
  if (busy()) return;
  play(sound::kClick);
  enter(State::Lists);
}

void ShopView::X3IsPressed() {
  play(sound::kClick);
  enter(State::Lists);
  // Brings the key counts up to date, since the draw took one.
  item_table_->refresh();
}

void ShopView::X4IsPressed() {
  play(sound::kClick);
  // Goes back to the ring and not to the lists: it was kept, so the box need not be opened again.
  enter(State::Ring);
}

}  // namespace screens::shop
