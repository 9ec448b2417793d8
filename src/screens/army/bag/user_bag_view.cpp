/*
 * Runs the bag as a main menu, one page over it, and at most one card or dialog over that. A tap
 * notes what is wanted in `page_`, `category_` or `selected_` and sends a request; myUpdate()
 * later sees the answer's flag and builds the view from `state`. The lists of all three pages
 * arrive in the same `state` arrays, so a row number means something only for the list last
 * received. Closing goes back one layer at a time.
 */
#include "screens/army/bag/user_bag_view.h"

#include "core/protocol/requests/army.h"
#include "core/state/army.h"
#include "core/state/handover.h"
#include "core/state/shared.h"
#include "screens/army/bag/rows.h"

namespace screens::army {
namespace {

constexpr Picture kBackground[] = {
    {"Background/bg_big480718.png", {240, 441}},    {"Background/bg_guangbo.png", {240, 780, 1}},
    {"Background/bg_big474678.png", {240, 420, 1}}, {"Title/beibao.png", {240, 728, 1}},
    {"Button/thing_x.png", {451, 733, 2}},
};

constexpr int kMenuZ = 2;
constexpr int kPageZ = 6;
constexpr int kDialogZ = 12;
constexpr int kCardZ = 20;

// In the order of `ItemCategory`, since the number of the tab is cast to it: tab 1 is StarSouls.
constexpr std::array<std::string_view, 4> kItemTabs{"xiaohao", "xinghun", "moling", "qita"};
constexpr size_t kLongestTip = 63;

// The places of `Bag_Str`. The strengthening screen copies the last two to the first two when it returns
// here.
enum Bookmark { kListToOpen, kCategoryToOpen, kListLeft, kCategoryLeft };

TabNames tabsOf(BagPage page) {
  if (page == BagPage::Generals) return kFactionTabs;
  return page == BagPage::Equipment ? kEquipmentTabs : kItemTabs;
}

}  // namespace

UserBagView::UserBagView() {
  addSprites(kBackground);
  addBottomBar({.own_tab = Route::Bag});
}

void UserBagView::onShown() {
  using namespace state;
  // These flags live in `state`, beyond this screen. One still raised from before would pass for
  // an answer to a request of this visit.
  lower(UserBagView2, UserBagView3, UserBagView4, UserBagView5, UserBagView6, UserBagView7, UserBagView8);
  ask(request::BagSummary{}, UserBagView1);
}

// Clears only the first two places, so the next visit starts at the menu unless they are filled
// again. The last two must survive, as they are what the strengthening screen copies.
void UserBagView::onExit() {
  clearFilters();
  state::Bag_Str[kListToOpen] = state::Bag_Str[kCategoryToOpen] = 0;
}

// Nothing else is handled until the menu exists, because the pages hide it. The tests of `page_`
// drop an answer whose page has since been closed or changed, such as a general's details after a
// return to the menu.
void UserBagView::myUpdate() {
  if (answered(state::UserBagView1) && !main_menu_) showMainMenu();
  if (!main_menu_) return;
  if (answered(state::UserBagView2) && !isList(page_)) showRewards();
  for (state::Flag* list : {&state::UserBagView3, &state::UserBagView4, &state::UserBagView5}) {
    if (answered(*list) && isList(page_)) showList();
  }
  if (answered(state::UserBagView6) && page_ == BagPage::Generals) showhero();
  if (answered(state::UserBagView7) && page_ == BagPage::Equipment) showequip();
  if (answered(state::UserBagView8) && decompose_dialog_) finishDecomposing();
}

void UserBagView::onTap(Point at) {
  // The tap for leaving the bag counts only on the main menu; an open page has its own close
  // button.
  if (page_ == BagPage::None && tapReturn(at)) return;
  if (tapBottomBar(at)) return;
  if (general_card_ && !busy()) general_card_->tapSkillTab(at);
}

void UserBagView::showMainMenu() {
  main_menu_ = add<MainMenu>({0, 0, kMenuZ}, [this](BagPage page) { openPage(page); });
  initmarquee();
  if (const int list = state::Bag_Str[kListToOpen]; list != 0) {
    // Only generals and equipment lead to the strengthening screen, so 1 opens the generals and
    // any other number but 0 the equipment. `page_` has to be set first, since askForList()
    // chooses its request by it.
    page_ = BagPage{list} == BagPage::Generals ? BagPage::Generals : BagPage::Equipment;
    askForList(state::Bag_Str[kCategoryToOpen]);
  }
}

void UserBagView::openPage(BagPage page) {
  if (busy()) return;
  play(sound::kClick);
  page_ = page;
  // Without an index this asks for the rewards' state, while a claim passes one. Both are answered
  // under `UserBagView2`.
  if (page == BagPage::Rewards) return ask(request::CollectionReward{}, state::UserBagView2);
  askForList(0);
}

void UserBagView::askForList(int category) {
  category_ = category;
  // Row numbers of the old list mean nothing in the new one. A card's details that arrive after
  // this find no selection, and showCard() then opens nothing.
  selected_.reset();
  if (page_ == BagPage::Generals) ask(request::BagGenerals{category}, state::UserBagView3);
  if (page_ == BagPage::Equipment) ask(request::BagEquipment{category}, state::UserBagView4);
  if (page_ == BagPage::Items) ask(request::BagItems{category}, state::UserBagView5);
}

void UserBagView::showRewards() {
  page_ = BagPage::Rewards;
  main_menu_->hide();
  // The panel reads `getgift` only while it is being made, so after a claim a new one has to take
  // its place.
  rewards_.remove();
  rewards_ = add<RewardsPanel>({0, 0, kMenuZ}, *this, [this] { D11IsPressed(); });
}

void UserBagView::showList() {
  main_menu_->hide();
  // The picker is kept while tabs change and is removed by closePage(). Its tabs, tap handler and
  // filters can therefore be fixed here for a single kind of page.
  if (!picker_) {
    const auto tapped = page_ == BagPage::Items ? &UserBagView::itemRowTapped : &UserBagView::unitRowTapped;
    picker_ = add<Picker>({0, 0, kPageZ}, *this,
                          PickerOptions{.tabs = tabsOf(page_),
                                        .tab = category_,
                                        .build_row = [this](Node& cell, int row) { buildRow(cell, row); },
                                        .ask_for_tab =
                                            [this](int tab) {
                                              askForList(tab);
                                              return true;
                                            },
                                        .row_tapped = std::bind_front(tapped, this),
                                        .close = [this] { stepBack(); },
                                        .dims = false,
                                        .always_closes = true,
                                        .filters = page_ != BagPage::Items});
  }
  // The selected row would now be another entry.
  if (selected_) closeOverlay();
  picker_->showList();
}

void UserBagView::buildRow(Node& cell, int row) const {
  if (page_ == BagPage::Items) return addItemRow(cell, row, ItemCategory{category_});
  addOwnedRow(cell, row, page_ == BagPage::Generals ? "Thing/yishangzhen.png" : "Thing/yizhuangbei.png");
}

void UserBagView::closePage() {
  rewards_.remove();
  picker_.remove();
  page_ = BagPage::None;
  selected_.reset();
  clearFilters();
  main_menu_->show();
}

void UserBagView::unitRowTapped(int row, Point at) {
  const int32_t id = core::at(state::bag_id, row);
  if (kRowButton.contains(at)) {
    play(sound::kClick);
    // The id goes to the strengthening screen in `Streng`; the page and category are noted so that
    // a return can open the same list.
    state::Streng = id;
    state::Bag_Str[kListLeft] = static_cast<int>(page_);
    state::Bag_Str[kCategoryLeft] = category_;
    go(Route::Strengthen);
  } else if (kRowPicture.contains(at)) {
    play(sound::kClick);
    // Kept until the details arrive, because showCard() needs the row to build the card.
    selected_ = row;
    if (page_ == BagPage::Generals) return ask(request::BagGeneralDetail{id}, state::UserBagView6);
    ask(request::BagEquipmentDetail{id}, state::UserBagView7);
  }
}

// Others matches neither case, so a tap in the button's zone does nothing there.
void UserBagView::itemRowTapped(int row, Point at) {
  if (kItemButton.contains(at)) {
    if (ItemCategory{category_} == ItemCategory::Consumables) useItem(row);
    if (holdsSouls(ItemCategory{category_})) askToDecompose(row);
  } else if (kRowPicture.contains(at)) {
    play(sound::kClick);
    showres(row);
  }
}

// Opens a card for the selected row in place of any overlay, and stops the picker beneath from
// taking part. Gives an empty reference if the selection has gone or the filters are open, so
// callers must test the result before using it.
template <class Card>
Ref<Card> UserBagView::showCard() {
  if (!selected_ || picker_->filtering()) return {};
  overlay_.remove();
  Card& card = open<Card>(kCardZ, *selected_, [this] { D11IsPressed(); });
  overlay_ = card;
  picker_->setLive(false);
  return card;
}

void UserBagView::showhero() {
  general_card_ = showCard<BagGeneralCard>();
  // Hidden only if the card did open; closeOverlay() brings the box back.
  if (general_card_) picker_->showSearchBox(false);
}

void UserBagView::showequip() { showCard<BagEquipmentCard>(); }

// An item's card needs no request, so the row is selected and the card opened in one go.
void UserBagView::showres(int row) {
  selected_ = row;
  showCard<BagItemCard>();
}

void UserBagView::D11IsPressed() {
  if (busy()) return;
  play(sound::kClick);
  stepBack();
}

// The question about a soul has to be answered with its own buttons.
void UserBagView::stepBack() {
  // With a card open, the first call closes the card and the second the page. With the dialog
  // open, nothing happens.
  if (!overlay_) return closePage();
  if (!decompose_dialog_) closeOverlay();
}

void UserBagView::closeOverlay() {
  overlay_.remove();
  selected_.reset();
  // The picker wakes only if its filters are not open, since they keep it still themselves.
  picker_->setLive(!picker_->filtering());
  picker_->showSearchBox(true);
}

// Uses the item without waiting for an answer: the request goes out and the row's count drops at
// once. `item` is taken before removeOne(), after which the row may hold another entry.
void UserBagView::useItem(int row) {
  const core::Good item(core::at(state::bag_id, row));
  play(sound::kUseItem);
  core::send(request::UseItem{item.id()});
  showtip(item.rawEffect().cut(kLongestTip));
  removeOne(row);
}

void UserBagView::askToDecompose(int row) {
  play(sound::kClick);
  selected_ = row;
  decompose_dialog_ = open<DecomposeDialog>(
      kDialogZ, core::at(state::bag_id, row), ItemCategory{category_}, [this] { SureIsPressed(); },
      [this] { XIsPressed(); });
  overlay_ = *decompose_dialog_;
  picker_->setLive(false);
}

// Only sends the request. The dialog and `selected_` stay until the answer, because
// finishDecomposing() needs both.
void UserBagView::SureIsPressed() {
  if (busy()) return;
  play(sound::kClick);
  ask(request::Decompose{core::at(state::bag_id, *selected_)}, state::UserBagView8);
}

void UserBagView::XIsPressed() {
  if (busy()) return;
  play(sound::kClick);
  closeOverlay();
}

// The order matters: removeOne() needs `selected_` and announce() needs the dialog, and
// closeOverlay() ends both.
void UserBagView::finishDecomposing() {
  removeOne(*selected_);
  decompose_dialog_->announce(*this, state::fenjienum);
  closeOverlay();
}

// When the last one goes, the later entries move up and the picker has to reload its list.
// Otherwise only a count has changed, and a refresh is enough.
void UserBagView::removeOne(int row) {
  if (takeOneItem(row)) return picker_->reload();
  picker_->refresh();
}

}  // namespace screens::army
