/*
 * Runs the events screen as a table of seven tabs, each with an arrival flag, a request and a
 * page. Entering the screen or choosing a tab lowers that tab's flag, sends its request and sets
 * the screen busy. `myUpdate` then polls the flags and has the page of an answered tab draw
 * itself. Until the first tab's state arrives only the frame exists, so code that touches the
 * strip or the pages has to test `built()` first.
 */
#include "screens/shop/holiday/holiday_view.h"

#include "core/protocol/requests/shop.h"
#include "core/state/handover.h"
#include "core/state/shop.h"
#include "screens/common/picker/ordering.h"
#include "screens/common/reward_card.h"
#include "screens/shop/holiday/elements_page.h"
#include "screens/shop/holiday/hope_page.h"
#include "screens/shop/holiday/list_pages.h"
#include "screens/shop/holiday/packs_page.h"

namespace screens::shop {
namespace {

constexpr int kPageZ = 10;
constexpr int kCardZ = 12;

constexpr Picture kFrame[] = {
    {"Background/bg_big480718.png", {240, 441}},    {"Background/bg_guangbo.png", {240, 780, 1}},
    {"Background/bg_big474678.png", {240, 420, 1}}, {"Button/thing_x.png", {451, 733, 2}},
    {"Title/meirihuodong.png", {240, 728, 1}},      {"Background/newst1.png", {240, 656, 1}},
};

// `arrived` refers to the shared flag itself, so lowering it through the table lowers it for
// everyone. The two function pointers let tabs with different request and page types stand in one
// array.
struct Tab {
  state::Flag& arrived;
  void (*send)();
  Page& (*open)(HolidayView&);
  // A format, which is given the login days, the price of a conversion and the conversions left.
  std::string_view header;
};

// `Arguments` are references fixed at compile time, so the lambdas capture nothing and convert to
// plain function pointers. This is how `HopePage` serves two tabs, once with `kHunt` and once with
// `kWish`.
template <class Request, class Content, const auto&... Arguments>
constexpr Tab tab(state::Flag& arrived, std::string_view header) {
  return {arrived, [] { core::send(Request{}); },
          [](HolidayView& view) -> Page& { return view.open<Content>(kPageZ, view, Arguments...); }, header};
}

// The order must match `kTabs`, because `cur_tab_` indexes both: name 4, "zhuanwuxing", belongs to
// `ElementsPage`.
constexpr std::array<std::string_view, HolidayView::kTabCount> kTabNames{
    "dengluli", "junbeibao", "renwujiang", "duihuanjiang", "zhuanwuxing", "tanbaodong", "xuyuanshu"};

// The first row has a special part: `cur_tab_` starts at 0, and `myUpdate` builds the screen when
// this row's flag is up.
constexpr std::array<Tab, HolidayView::kTabCount> kTabs{
    tab<request::LoginRewards, LoginPage>(state::HolidayView1,
                                          "每月登陆达到对应天数有丰厚的奖励!已登录[{0}天]"),
    tab<request::SupplyPacks, PacksPage>(state::HolidayView8, "开启军备包后,可连续30天在此领取军备!"),
    tab<request::HolidayTasks, TasksPage>(state::HolidayView2, "主公,请尽快完成每日任务,0点刷新!"),
    tab<request::HolidayExchanges, ExchangePage>(state::HolidayView3, "收集所需物品即可兑换,兑换后物品消失!"),
    tab<request::ElementConversions, ElementsPage>(state::HolidayView10,
                                                   "每累计消耗{1}元宝增加一次转换次数!当前次数:{2}"),
    tab<request::TreasureHunt, HopePage, kHunt>(state::HolidayView14,
                                                "每日12:00-13:00探宝,探宝3次会得到心仪的装备哦!"),
    tab<request::Wishes, HopePage, kWish>(state::HolidayView4,
                                          "每日18:00-19:00许愿,许愿3次会得到心仪的将领哦!"),
};

}  // namespace

// What is shown.

HolidayView::HolidayView() : Screen({.busy_z = 50}) {
  addSprites(kFrame);
  addBottomBar();
}

// Setting `tab_table_` is what turns `built()` true, so this runs once. The pages are made here
// too, hidden, and in the order of `kTabs`.
void HolidayView::initvariable() {
  addSprite("Thing/tou41226.png", {240, 608, 1});
  header_ = addLabel("", {.size = 18, .color = kBlack, .fit = 412}, {240, 608, 2});
  tab_table_ = add<TabStrip>({23, 629, 4}, TabStripOptions{.tabs = kTabNames,
                                                           .tab_width = 140,
                                                           .width = 436,
                                                           .first_is_lit = true,
                                                           .tapped = [this](int tab) { tabTapped(tab); }});
  for (int tab = 0; tab < kTabCount; ++tab) pages_[tab] = kTabs[tab].open(*this);
  initmarquee();
}

// All three figures are passed for each tab, and a format takes what it names. With `land_day` at
// 12 the first tab ends in [12天], while the fifth uses only {1} and {2}.
void HolidayView::refreshHeader() {
  header_->setText(
      fmt::format(fmt::runtime(kTabs[cur_tab_].header), state::land_day, state::wx_maxplan, state::wx_r_num));
}

// A reply for a tab that is not the chosen one still redraws its page, but leaves it hidden.
void HolidayView::showState(int tab) {
  play(sound::kPage);
  refreshHeader();
  pages_[tab]->showState();
  pages_[tab]->setVisible(tab == cur_tab_);
}

void HolidayView::showmenu() {
  card_.remove();
  card_ = open<RewardCard>(kCardZ, RewardOptions{RewardSource::Holiday, [this] { XIsPressed(); }});
}

// What is sent, and what the replies do.

// Whatever an earlier visit left unread is dropped.
void HolidayView::onShown() {
  using namespace state;
  // This has to come before the request: a first-tab flag still up would make `myUpdate` build the
  // screen at once from old state.
  lower(HolidayView1, HolidayView2, HolidayView3, HolidayView4, HolidayView5, HolidayView6, HolidayView7,
        HolidayView8, HolidayView9, HolidayView10, HolidayView11, HolidayView12, HolidayView13, HolidayView14,
        HolidayView15, HolidayView16);
  askForTab();
}

void HolidayView::onExit() {
  state::choosehero = 0;
  clearFilters();
}

void HolidayView::askForTab() {
  lower(kTabs[cur_tab_].arrived);
  kTabs[cur_tab_].send();
  setBusy(true);
}

// The test for building only reads the flag, so the loop below still finds it up and shows the
// first tab in the same pass. Touchability is set last, so that a dialog opened or closed by a
// page in this pass already counts.
void HolidayView::myUpdate() {
  // The first tab's state builds the screen. Every other reply waits for that.
  if (!built() && kTabs.front().arrived) initvariable();
  if (!built()) return;
  for (int tab = 0; tab < kTabCount; ++tab) {
    if (answered(kTabs[tab].arrived)) showState(tab);
  }
  for (const Ref<Page>& page : pages_) page->myUpdate();
  // The dimming takes no touches, so a covered button would take them from the picker's rows.
  page().setTouchable(!page().hasDialog());
  tab_table_->setTouchable(!dialogOpen());
}

// What the touches do.

Claim HolidayView::onPress(const Touch& touch) {
  // The page hears of the press before `Screen` handles it. `ListPage` needs this order to forget
  // the last touched row before its table can report a new one.
  if (built() && idle()) page().onScreenPress(touch.at);
  return Screen::onPress(touch);
}

// An open dialog blocks the return button but not the bottom bar. A tap that either of them takes
// does not reach the page.
void HolidayView::onTap(Point at) {
  if ((!dialogOpen() && tapReturn(at)) || tapBottomBar(at)) return;
  if (built() && idle()) page().onScreenTap(at);
}

// The old page is hidden and told to leave before `cur_tab_` changes, because `page()` looks it up
// through that index. The new page stays hidden until its reply. Tapping the lit tab goes the same
// way and so asks for its state again.
void HolidayView::tabTapped(int tab) {
  if (!idle()) return;
  page().setVisible(false);
  page().onLeave();
  cur_tab_ = tab;
  play(sound::kCheck);
  tab_table_->choose(tab);
  refreshHeader();
  askForTab();
}

void HolidayView::XIsPressed() {
  play(sound::kClick);
  card_.remove();
}

}  // namespace screens::shop
