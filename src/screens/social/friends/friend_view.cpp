/*
 * Runs on requests and reply flags. `askFor` switches the frame at once and sends for a list;
 * `myUpdate` polls the flags, and `takeList` or `takeReplies` rebuilds the table when the answer
 * is in. `list_` says which list is wanted and `over_` what lies above it, and together they
 * decide which replies and touches count. Until the first list has made `listtable_`, the replies
 * handled in `takeReplies` wait.
 */
#include "screens/social/friends/friend_view.h"

#include "core/protocol/requests/social.h"
#include "core/state/handover.h"
#include "core/state/lord.h"
#include "core/state/social.h"
#include "screens/common/captive_cell.h"
#include "screens/social/outcome.h"

namespace screens::social {
namespace {

// Zones count down from the top of the view, pictures up from the bottom. The tabs, drawn at
// height 612, lie around 188 here, the middle of 156 to 220.
constexpr Zone kCloseCorner{.left = 420, .top = 78, .bottom = 138};
constexpr Zone kSearchCloseCorner{.left = 420, .top = 163, .bottom = 223};
constexpr Zone kTabs{.left = 24, .right = 310, .top = 156, .bottom = 220};
// About midway between the two tab pictures, which stand at 81 and 187.
constexpr float kBrothersTabLeft = 135;

constexpr int kTicksInSecond = 20;
// Towards the countdown's next second. It runs on from one visit to the next.
int friend_tick = 0;

// Of a proposal, by `mafr_type`.
constexpr Outcome kOutcomes[] = {
    {sound::kUseItem, "结义请求已发出,请主公耐心等待!"},
    {sound::kBadLuck, "主公,对方好友已经满啦,去看看别人吧!"},
    {sound::kBadLuck, "主公,对方已经是我方友军了哦!"},
};

}  // namespace

FriendView::FriendView()
    : Screen({.touch_priority = kBeforeMenus}),
      relations_(add<RelationsFrame>({0, 0, 1}, [this] { UpIsPressed(); })),
      search_(add<SearchFrame>(
          {0, 0, 1}, [this] { UpIsPressed3_1(); }, [this] { UpIsPressed(); })) {
  addSprites({{"Background/bg_big480718.png", {240, 441}}, {"Background/bg_guangbo.png", {240, 780, 1}}});
  addBottomBar({.z = 6, .edge = 712});
  search_.hide();
  relations_.setTouchable(!state::isteach);
  search_.setTouchable(!state::isteach);
  search_.namebox().setVisible(!state::isteach);
  state::choosehero = 0;
  play(music::kFriends);
}

void FriendView::onShown() {
  // A flag left up by an earlier visit would pass for a reply to this one.
  lower(state::FriendView2, state::FriendView3, state::FriendView4, state::FriendView5, state::FriendView6,
        state::FriendView7, state::FriendView8);
  askFor(FriendList::Captives);
}

void FriendView::myUpdate() {
  if (answered(state::FriendView1)) takeList(FriendList::Captives);
  if (answered(state::FriendView3)) takeList(FriendList::Brothers);
  ++friend_tick;
  if (!listtable_) return;
  takeReplies();
  // The tick also runs while the first list is awaited and may be far past 20 by then, so the test
  // is for at least 20; a test for exactly 20 could be missed.
  if (friend_tick >= kTicksInSecond) countDown();
}

// The first list also starts the parts that wait for its values; a later one turns the page and
// renews the totals. Either way the table is made anew.
void FriendView::takeList(FriendList arrived) {
  if (listtable_) {
    play(sound::kPage);
    relations_.showTotals(arrived);
  } else {
    initvariable();
  }
  reloadList();
}

void FriendView::initvariable() {
  if (state::isteach) beginLesson();
  resources_.refresh();
  relations_.showTotals(list_);
  initmarquee();
}

// Apart from the outcome of a proposal, a reply is used only while the list or panel it belongs to
// is still wanted. Candidates that come in after a search by name has begun, for example, do not
// replace the table.
void FriendView::takeReplies() {
  if (answered(state::FriendView2) && over_ == Over::Report) {
    play(sound::kUseItem);
    resources_.refresh();
    initreap();
  }
  if ((answered(state::FriendView4) && list_ == FriendList::Candidates) ||
      (answered(state::FriendView6) && list_ == FriendList::Found)) {
    play(sound::kPage);
    reloadList();
  }
  if (answered(state::FriendView5) && army_ && army_->takeReply()) setPanel(Over::Army);
  if (answered(state::FriendView7) && over_ == Over::Gifts) overtures();
  if (answered(state::FriendView8)) tellOutcome(kOutcomes, state::mafr_type);
}

// The cards follow the times by themselves. However many captives are due, the list is asked for once.
void FriendView::countDown() {
  friend_tick = 0;
  bool due = false;
  for (int slot = 0; int& seconds : state::friend_surplus) {
    // A time of 1 drops to 0 and is due in this same second; it stops falling at -1. A slot
    // without a name is never due.
    if (seconds >= 0) --seconds;
    due |= !state::friend_name[slot++].empty() && seconds <= 0;
  }
  if (!due || list_ != FriendList::Captives) return;
  if (over_ == Over::Nothing) return askFor(FriendList::Captives);
  // The refresh is put off until the panel closes, when `XUpIsPressed` reads this flag.
  out_refresh_ = true;
}

// Changes the frame. The cards stay as they are until `reloadList`.
void FriendView::turnTo(FriendList list) {
  list_ = list;
  relations_.setVisible(!searching());
  search_.setVisible(searching());
  if (searching()) return search_.header().refresh();
  relations_.lightTab(list);
}

void FriendView::askFor(FriendList list) {
  turnTo(list);
  if (list == FriendList::Captives) return ask(request::Captives{}, state::FriendView1);
  if (list == FriendList::Brothers) return ask(request::Brothers{}, state::FriendView3);
  ask(request::BrotherCandidates{}, state::FriendView4);
}

void FriendView::reloadList() {
  initdrag();
  // A negative `friends_lv` stands for a search that found nobody.
  if (list_ == FriendList::Found && state::friends_lv < 0) showtip("未搜索到,主公请重新搜索!");
}

// The table keeps the list and the name that it was made for, whatever is asked for or typed afterwards.
void FriendView::initdrag() {
  const SlotActions actions{.fill = [this] { UpIsPressed(); },
                            .harvest = [this](int slot) { harvest(slot); },
                            .too_early =
                                [this] {
                                  if (listIsLive()) refuse("还未到俘虏产出时间,请主公耐心等待!");
                                },
                            .propose = [this](const core::Name& name) { propose(name); }};
  listtable_.remove();
  listtable_ =
      addTable(*this, {15, 97, 2},
               {.view = {450, searching() ? 406 : 447},
                .cell = kLordCard,
                .count = [list = list_] { return rowsOf(list); },
                .build = [list = list_, found = sought_, actions](
                             Node& cell, int row) { buildFriendRow(cell, list, row, found, actions); },
                .tapped = [this](int row) { tapSlot(row); }});
  // The same test as in `setPanel`: a table made during the lesson or under a panel must not take
  // taps.
  listtable_->setTouchable(over_ == Over::Nothing && !state::isteach);
  listtable_->reload();
}

bool FriendView::listIsLive() const {
  return listtable_ && over_ == Over::Nothing && !busy() && !state::isteach;
}

// During the lesson the touch goes to `tapLesson` alone, which keeps the usual tap handling out of
// it.
void FriendView::onRelease(const Touch& touch) {
  if (state::isteach) return tapLesson(touch.at);
  Screen::onRelease(touch);
}

// The order matters. The ways off the screen come before the test for `busy`, so the player can
// leave while a reply is awaited. Then an open panel takes the tap, then the army card, and the
// tabs are reached only with nothing open. `panel_` goes before `army_` because a card still
// waiting for its reply is unseen behind the operations.
void FriendView::onTap(Point at) {
  tap_x_ = at.x;
  if (over_ == Over::Nothing && !searching() && kCloseCorner.contains(at)) return leave(Route::Hub);
  // Closing the search leads back to the friends screen and not to the hub.
  if (searching() && kSearchCloseCorner.contains(at)) {
    stopEffects();
    play(sound::kPage);
    return go(Route::Friends, Transition::None);
  }
  if (const std::optional<Route> tab = tabAt(at)) {
    state::choosehero = 0;
    return leave(*tab);
  }
  if (busy()) return;
  if (panel_) return panel_->onScreenTap(at);
  if (army_) return army_->onScreenTap(at);
  if (listIsLive() && !searching() && kTabs.contains(at)) {
    play(sound::kCheck);
    askFor(at.x < kBrothersTabLeft ? FriendList::Captives : FriendList::Brothers);
  }
}

void FriendView::onBackKey() {
  if (!state::isteach) leave(Route::Hub);
}

// The conquest screen has music of its own.
void FriendView::leave(Route route) {
  leaveFor(route);
  if (route != Route::Conquest) play(music::kCity);
}

// The table reports only the row, so the column comes from `tap_x_`, which `onTap` keeps. With 3
// held and 5 open, slot 2 is a person, 3 and 4 are free, and 5 is not open yet.
void FriendView::tapSlot(int row) {
  if (!listIsLive() || searching()) return;
  const bool captives = list_ == FriendList::Captives;
  const int slot = row * kSlotsInRow + std::clamp(core::toInt(tap_x_ / kLordCard.width), 0, kSlotsInRow - 1);
  const auto [held, open] = placesOf(list_);
  if (slot >= held) {
    if (slot >= open) return refuse("此位尚未开放,请主公努力提升实力!");
    return refuse(captives ? "此位尚无俘虏,主公快去抢夺一个吧!" : "此位尚无金兰,主公快去结拜一个吧!");
  }
  // A count larger than the array must not lead to a read past its end.
  if (slot >= (captives ? std::ssize(state::friend_name) : std::ssize(state::friendf_name))) return;
  play(sound::kClick);
  selected_ = captives ? captiveAt(slot) : brotherAt(slot);
  showOperations();
}

// The main button, the button of a free place, the candidates' refresh, and the attack on a thief.
void FriendView::UpIsPressed() {
  // This has to come first: `listIsLive` is false while the operations are open and would end the
  // call.
  if (over_ == Over::Operations && selected_.relation == Relation::Thief) return attackThief();
  if (!listIsLive()) return;
  if (!searching()) {
    const bool captives = list_ == FriendList::Captives;
    const auto [held, open] = placesOf(list_);
    if (held >= open) return refuse(captives ? "俘虏数已满!" : "兄弟数已满!");
    if (captives) return leave(Route::Conquest);
  }
  play(sound::kClick);
  if (searching()) return askFor(FriendList::Candidates);
  // The candidates of the last visit show until the new ones come.
  core::send(request::BrotherCandidates{});
  turnTo(FriendList::Candidates);
  reloadList();
}

void FriendView::UpIsPressed3_1() {
  if (!listIsLive() || search_.namebox().text().empty()) return;
  play(sound::kClick);
  sought_ = core::u2a(search_.namebox().text());
  list_ = FriendList::Found;
  // Lowered before the request goes out, or a flag still up from the last search would be taken
  // for this one's answer. The table on view keeps its old rows until the reply comes.
  lower(state::FriendView6);
  core::send(request::FindLord{.name = sought_});
}

// The report itself opens in `takeReplies`, and only if `over_` is already Report when the reply
// comes. The hidden table is not shown again; closing the report makes a new one.
void FriendView::harvest(int slot) {
  if (!listIsLive()) return;
  play(sound::kClick);
  listtable_->hide();
  setPanel(Over::Report);
  ask(request::Harvest{.captive = state::friend_name[slot]}, state::FriendView2);
}

void FriendView::propose(const core::Name& name) {
  if (!listIsLive()) return;
  if (list_ == FriendList::Found && name == state::name) return refuse("主公,我们找到的是自己哦,不能结义!");
  play(sound::kClick);
  ask(request::ProposeBrotherhood{.name = name}, state::FriendView8);
}

}  // namespace screens::social
