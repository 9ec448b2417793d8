/*
 * Shows the notices and, when state::signin_login is set, puts a daily prize in front of them. The
 * replies drive it: SigninView1 brings the notices and may lead to asking for the prizes,
 * SigninView2 opens the wheel or the gift, and SigninView3 brings what was won. Meanwhile mode_
 * goes from Board to PrizeOffered to PrizeWon, and XIsPressed() returns it to Board.
 */
#include "screens/entry/notice_board/signin_view.h"

#include "core/protocol/requests/entry.h"
#include "core/state/entry.h"
#include "core/state/shared.h"
#include "screens/common/reward_card.h"
#include "screens/entry/notice_board/notices.h"
#include "screens/entry/notice_board/opening_gift.h"

namespace screens::entry {
namespace {

constexpr Picture kFrame[] = {
    {"Background/bg_big480718.png", {240, 441}},    {"Background/bg_guangbo.png", {240, 780, 1}},
    {"Background/bg_big474678.png", {240, 420, 1}}, {"Button/thing_x.png", {451, 733, 2}},
    {"Title/gonggao.png", {240, 728, 1}},           {"Thing/gonggaozhuangshi.png", {375, 150, 1}},
};

constexpr Size kBoard{440, 590};
constexpr Zone kClaimArea{.left = 170, .right = 310, .top = 510, .bottom = 570};

}  // namespace

// What is shown.

SigninView::SigninView() : Screen({.exit = Exit::Quiet}) {
  addSprites(kFrame);
  addBottomBar({.own_tab = Route::Hub, .own_tab_leaves = true});
}

void SigninView::initvariable() {
  const std::vector<Notice> notices = receivedNotices();
  noticetable = addTable(*this, {20, 95, 4},
                         {.view = kBoard,
                          .cell = {kBoard.width, static_cast<float>(heightOf(notices))},
                          .count = [] { return 1; },
                          .build = [notices](Node& cell, int) { addNotices(cell, notices); }});
  initmarquee();
}

void SigninView::showmenuopen() {
  // At most one of the two is opened, and only once. A zero in the first entry of shop_res_id
  // selects the gift.
  if (wheelmenu || gift_) return;
  if (state::shop_res_id[0] == 0) {
    gift_ = open<OpeningGift>(5);
    return;
  }
  wheelmenu = open<PrizeRing>(5, -122, [this] { BtIsPressed(); });
  wheelmenu->addSprites({{"Title/dengludazhuanlun.png", {0, 268, 15}}, {"Thing/qiandao.png", {-14, -2, 15}}});
  wheelmenu->setHint("坚持每天登陆,会有惊喜等着你哦!");
  wheelmenu->showPrizes(1);
}

void SigninView::showmenu() {
  card_ = open<RewardCard>(12, RewardOptions{RewardSource::DailyWheel, [this] { XIsPressed(); }});
}

// What each reply does.

void SigninView::onShown() {
  // Only these two are lowered here; SigninView1 belongs to the request made just below.
  lower(state::SigninView2, state::SigninView3);
  core::send(request::LordSummary{});
  ask(request::Notices{}, state::SigninView1);
}

void SigninView::myUpdate() {
  if (answered(state::SigninView1)) onNotices();
  // The prize replies matter only while a prize is on offer. Once it is won, this also keeps the
  // card from being opened a second time.
  if (mode_ != Mode::PrizeOffered) return;

  if (answered(state::SigninView2)) showmenuopen();
  // The gift has no animation, so its answer opens the card at once. The wheel is handed the same
  // flag and opens the card through its callback.
  if (gift_ && answered(state::SigninView3)) {
    mode_ = Mode::PrizeWon;
    showmenu();
  }
  if (wheelmenu && wheelmenu->turn(state::SigninView3, [this] { showmenu(); })) mode_ = Mode::PrizeWon;
}

void SigninView::onNotices() {
  // A later answer keeps the existing table, and with it the notices copied the first time.
  if (!noticetable) initvariable();
  if (!state::signin_login || mode_ != Mode::Board) return;
  noticetable->setTouchable(false);
  mode_ = Mode::PrizeOffered;
  ask(request::DailyPrizes{}, state::SigninView2);
}

// What each touch does.

void SigninView::onTap(Point at) {
  // While a prize is up, the bottom bar and the return corner are out of reach, and only the claim
  // area responds.
  if (mode_ != Mode::Board) {
    if (kClaimArea.contains(at)) BtIsPressed();
  } else if (!tapBottomBar(at)) {
    tapReturn(at);
  }
}

void SigninView::onBackKey() {
  if (mode_ == Mode::Board && !busy()) leaveFor(Route::Hub);
}

void SigninView::BtIsPressed() {
  // Reached both from the wheel's own callback and from onTap(), so the guard against a second
  // request has to be here. With the wheel, busy() is cleared again below, and spinning() takes
  // over that part.
  if (mode_ != Mode::PrizeOffered || busy() || (wheelmenu && wheelmenu->spinning())) return;
  play(sound::kClick);
  ask(request::SpinDailyWheel{}, state::SigninView3);
  if (!wheelmenu) return;
  setBusy(false);  // The running highlight shows that he is waiting.
  wheelmenu->setTouchable(false);
  wheelmenu->startSpin();
}

void SigninView::XIsPressed() {
  play(sound::kClick);
  mode_ = Mode::Board;
  // Undoes the lock that onNotices() put on the table when the prize was offered.
  noticetable->setTouchable(true);
  card_.remove();
  wheelmenu.remove();
  gift_.remove();
}

}  // namespace screens::entry
