/*
 * Runs the interior as a loop of request, flag and display. Issuing an order spends a token and
 * asks the server, and myUpdate shows the result once InteriorView2 is raised. At most one panel
 * is held over the board, in panel_, and until it is closed the order buttons and the column of
 * orders do not react. In the teaching, touches go to tapLesson instead, and the teaching raises
 * the same flag itself, so both ways end in showResult.
 */
#include "screens/shop/interior/interior_view.h"

#include "core/protocol/requests/shop.h"
#include "core/rules/lord.h"
#include "core/state/handover.h"
#include "core/state/lord.h"
#include "core/state/shared.h"
#include "core/state/shop.h"
#include "core/tables/good.h"
#include "screens/common/offer_dialog.h"
#include "screens/common/reward_card.h"

namespace screens::shop {
namespace {

using core::Grade;

constexpr Zone kBackCorner{.left = 420, .top = 162, .bottom = 224};

constexpr Picture kBackground[] = {
    {"Background/bg_big480718.png", {240, 441}},    {"Background/bg_guangbo.png", {240, 780, 1}},
    {"Background/bg_big474553.png", {240, 358, 1}}, {"Title/neizheng.png", {240, 602, 1}},
    {"Button/thing_x.png", {451, 608, 2}},
};

std::string_view scrollMovement(Grade grade) {
  if (grade == Grade::Famous) return "2";
  return grade == Grade::Fine ? "3" : "4";
}

}  // namespace

// The teaching waits for no order, so its busy indicator stays behind the backdrop.
InteriorView::InteriorView() : Screen({.exit = Exit::ToHubAndItsMusic, .busy_z = state::isteach ? 0 : 30}) {
  addSprites(kBackground);
  addBottomBar();
  play(music::kInterior);
}

void InteriorView::onShown() {
  // Lowered before the first request, or a flag left from an earlier visit would make myUpdate
  // show an old result.
  lower(state::InteriorView2, state::InteriorView3);
  ask(request::Interior{}, state::InteriorView1);
}

void InteriorView::myUpdate() {
  // The board doubles as the sign that the screen is built, so a second reply does not build it
  // again. Results wait for it too, because showmenu asks it for the kind of prize.
  if (answered(state::InteriorView1) && !board_) initvariable();
  if (board_ && answered(state::InteriorView2)) showResult();
}

void InteriorView::initvariable() {
  board_ = add<OrderBoard>({0, 0, 2});
  addDialogButton(order_menu_, "Button/faling.png", {-118, -274}, [this] { SureIsPressed(); });
  addDialogButton(order_menu_, "Button/fanhui.png", {118, -274}, [this] { leaveFor(Route::Hub); });
  order_menu_.setTouchable(!state::isteach);
  showWealth();
  header_.refresh();
  initmarquee();
  showLesson();
}

void InteriorView::showWealth() {
  if (state::isteach) state::money = 0;
  wealth_.refresh();
}

void InteriorView::spendToken() {
  // The count after the decrement is also the index of the token to put out: with 3 left the state
  // drops to 2, and token 2, the last of 0 to 2, goes dark. At zero nothing changes.
  if (state::token > 0) header_.showToken(--state::token, false);
}

void InteriorView::SureIsPressed() {
  if (busy()) return;
  stopEffects();
  if (state::token <= 0) {
    play(sound::kError);
    return showd2();
  }
  play(sound::kClick);
  spendToken();
  ask(request::IssueOrder{board_->slot()}, state::InteriorView2);
}

void InteriorView::showResult() {
  // A prize in either id takes precedence over rations. Only when both are 0 does inter_numer
  // decide, and 0 there means that the order brought nothing.
  if (state::inter_id1 != 0 || state::inter_id2 != 0) return showd();
  if (state::inter_numer == 0) {
    play(sound::kBadLuck);
    return showtip("主公,这次运气不好,什么也没捞到...");
  }
  play(sound::kGotRations);
  showtip(fmt::format("城中百姓辛勤耕耘,获得了大丰收!军粮+{}", state::inter_numer));
  showWealth();
  showLesson();
}

// The scroll that announces a prize.
void InteriorView::showd() {
  const Grade grade = core::Good(state::inter_id1).grade();
  Armature& scroll = addArmature("juanzhou", "", {kScreenCentre, 15});
  setPanel(scroll);
  // The card opens from the callback at the end of the movement, and setPanel then takes the
  // scroll away.
  scroll.play(scrollMovement(grade), [this] { showmenu(); });
  if (grade == Grade::Famous) play(sound::kStarUp);
  if (grade == Grade::Fine) play(sound::kUseItem);
}

void InteriorView::showmenu() {
  RewardCard& card = open<RewardCard>(9, RewardOptions{.source = RewardSource::Interior,
                                                       .close = [this] { CancelIsPressed(); },
                                                       .kind = board_->prizeKind()});
  card.setTouchable(!state::isteach);
  setPanel(card);
  showLesson();
}

void InteriorView::showd2() {
  if (!use_is_lit_) use_is_lit_ = state::nzl_num > 0;
  setPanel(open<RefillDialog>(10, Refill{.prompt = "主公,内政令牌不足,可使用内政令快速回复.",
                                         .picture = "Handbook/Equip_Small/Things/nzl.png",
                                         .effect = "(每个内政令可将内政令牌补满!)",
                                         .owned = state::nzl_num,
                                         .lit = *use_is_lit_,
                                         .use = [this] { spendDecree(); },
                                         .close = [this] { CancelIsPressed(); }}));
}

void InteriorView::spendDecree() {
  if (busy()) return;
  stopEffects();
  // The stock is checked at the press, because the button's look is fixed at the first opening:
  // after the only decree is spent it still looks lit.
  if (state::nzl_num <= 0) {
    play(sound::kError);
    return;
  }
  play(sound::kClick);
  --state::nzl_num;
  // One decree fills the tokens to the maximum however many were left. The refill is booked here
  // and sent without waiting for a reply.
  state::token = core::kMostTokens;
  for (int token = 0; token < core::kMostTokens; ++token) header_.showToken(token, true);
  closePanel();
  core::send(request::SpendDecree{});
  play(sound::kUseItem);
}

void InteriorView::CancelIsPressed() {
  play(sound::kClick);
  closePanel();
}

void InteriorView::setPanel(Node& panel) {
  // The old panel has to go before the assignment, which overwrites the handle to it.
  panel_.remove();
  panel_ = panel;
  order_menu_.setTouchable(false);
}

void InteriorView::closePanel() {
  panel_.remove();
  order_menu_.setTouchable(!state::isteach);
}

void InteriorView::onRelease(const Touch& touch) {
  if (state::isteach) return tapLesson(touch.at);
  Screen::onRelease(touch);
}

void InteriorView::onTap(Point at) {
  // The bottom bar is asked first and so gets the tap even under an open panel, while the panel
  // keeps taps from the back corner and the orders.
  if (tapBottomBar(at) || panel_ || tapReturn(at, kBackCorner)) return;
  const std::optional<int> slot = OrderBoard::slotAt(at);
  if (!slot || busy() || !board_) return;
  play(sound::kClick);
  board_->choose(*slot);
}

void InteriorView::onBackKey() {
  if (!state::isteach) leaveFor(Route::Hub);
}

}  // namespace screens::shop
