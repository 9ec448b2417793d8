/*
 * Shows the official posts tier by tier and sends the purchase of the chosen one. The opening
 * request and a purchase are answered through the same flag, so myUpdate sets the page up on the
 * first reply and compares old and new state on later ones. Taps change page_ and redraw, or open
 * a box whose confirmation sends the request. While the teaching runs, releases go to tapLesson
 * instead.
 */
#include "screens/growth/posts/buy_job_view.h"

#include "core/protocol/requests/growth.h"
#include "core/state/growth.h"
#include "core/state/handover.h"
#include "core/state/lord.h"
#include "core/state/shared.h"
#include "screens/common/result_scroll.h"

namespace screens::growth {
namespace {

constexpr Picture kLayout[] = {
    {"Background/bg_big480718.png", {240, 441}},    {"Background/bg_guangbo.png", {240, 780, 1}},
    {"Background/bg_big474638.png", {240, 400, 1}}, {"Title/huoquguanzhi.png", {240, 686, 1}},
    {"Button/thing_x.png", {451, 693, 2}},          {"Thing/banner.png", {68, 627, 2}},
};

constexpr Zone kCloseMark{.left = 420, .top = 78, .bottom = 138};
constexpr Zone kBuyButton{.left = 305, .right = 440, .top = 628, .bottom = 696};

constexpr std::string_view kAlreadyHeld = "该官职已获取";

// Tiers are won from the highest number down. With gzkq at 3, all of tier 4 is held, a post of
// tier 3 depends on its openw flag, and tier 2 is still closed.
bool isBought(const core::Post& post) {
  return post.tier() > state::gzkq ||
         (post.tier() == state::gzkq && core::at(state::openw, post.indexInTier()) == 1);
}

}  // namespace

BuyJobView::BuyJobView() : Screen({.exit = Exit::ToHubAndItsMusic}) {
  addSprites(kLayout);
  addLabel("请选择需要获取的官职", {}, {290, 634, 2});
  addBottomBar({.z = 2});
  play(music::kPosts);
}

// Sent without a post id. The answer leads to initother, as open_tier_ is still empty.
void BuyJobView::onShown() { ask(request::BuyPost{}, state::BuyJobView1); }

void BuyJobView::myUpdate() {
  if (!answered(state::BuyJobView1)) return;
  // The army's reply stores the tier unchecked.
  state::gzkq = std::clamp(state::gzkq, 0, core::kLowestTier);
  if (state::isteach) state::money = 0;
  // This tests whether the optional holds a value, so an open tier of 0 still counts as a later
  // reply. upvalue needs the former tier, which is why open_tier_ is overwritten only afterwards.
  open_tier_ ? upvalue() : initother();
  open_tier_ = state::gzkq;
  showPage();
}

void BuyJobView::initother() {
  wealth_.refresh();
  page_ = {.tier = state::gzkq};
  initmarquee();
  if (state::isteach) showLesson();
}

// Success is read from the state: either the open tier moved on, as when its last post was bought,
// or the chosen post is now held.
void BuyJobView::upvalue() {
  wealth_.refreshWealth();
  // A refusal is a reply like any other.
  if (state::gzkq < open_tier_ || isBought(page_.chosen())) {
    scrollanim_ = showScroll(*this, Scroll::Promoted, 15);
    play(sound::kLevelUp);
  }
  // A page on the open tier keeps its side and slot. Otherwise the page jumps to the open tier and
  // both return to their defaults.
  if (state::gzkq == page_.tier) return;
  page_ = {.tier = state::gzkq};
  confirmmenu_.remove();  // It asked about a post of the former page.
}

void BuyJobView::showPage() {
  board_.showPage(page_, state::gzkq, [](const core::Post& post) {
    return PostLook{.lit = isBought(post), .obtained = isBought(post)};
  });

  const core::Post post = page_.chosen();
  const bool bought = isBought(post);
  // The offer is rebuilt on each call, so the old children must go first or they would pile up
  // under the new ones.
  offer_.removeChildren();
  offer_.addSprite(face::kWide.litIf(!bought).normal, {370, 136});
  Sprite& caption = offer_.addSprite("Button/huoqu.png", {370, 143});
  if (bought) caption.setColor(CaptionedButton::kUnlitCaption);
  if (!bought) offer_.addSprite("Thing/thing_exploit.png", {150, 140});
  offer_.addLabel(bought ? std::string(kAlreadyHeld) : post.costText(), {.color = kBlack},
                  {157, 127, 0, anchor::kBottomLeft});
}

void BuyJobView::onRelease(const Touch& touch) {
  state::isteach ? tapLesson(touch.at) : Screen::onRelease(touch);
}

void BuyJobView::onTap(Point at) {
  if (!confirmmenu_ && tapReturn(at, kCloseMark)) return;
  if (tabAt(at) == Route::Conquest) {
    // That screen starts music of its own.
    stopEffects();
    play(sound::kPage);
    return go(Route::Conquest);
  }
  // With the confirm box open nothing below runs, so page_ still names the post that the box asks
  // about.
  if (tapBottomBar(at) || busy() || confirmmenu_) return;

  if (const auto side = PostBoard::sideAt(at)) tapSide(*side);
  if (const auto tier = PostBoard::tierAt(at)) tapTier(*tier);
  if (const auto slot = PostBoard::slotAt(at)) tapSlot(*slot);
  if (kBuyButton.contains(at)) tapBuy();
}

void BuyJobView::onBackKey() {
  if (!state::isteach) Screen::onBackKey();
}

void BuyJobView::tapSide(core::PostSide side) {
  if (side == page_.side) return;
  play(sound::kPage);
  page_.side = side;
  showPage();
}

void BuyJobView::tapTier(int tier) {
  if (tier == page_.tier) return;
  // A smaller number is a tier not yet opened. Larger numbers hold posts already bought and stay
  // open to view.
  if (tier < state::gzkq) return refuse("上一级官职全部获取后开启");
  play(sound::kPage);
  // The side is kept, while the slot falls back to its default because the new tier may have fewer
  // posts.
  page_ = {.tier = tier, .side = page_.side};
  showPage();
}

void BuyJobView::tapSlot(int slot) {
  play(sound::kCheck);
  // The board can have more slots than the tier has posts. Such a tap sounds but selects nothing,
  // so chosen() keeps a real post.
  if (slot >= core::postsInTier(page_.tier)) return;
  page_.slot = slot;
  showPage();
}

void BuyJobView::tapBuy() {
  if (scrollanim_) return;
  if (isBought(page_.chosen())) return refuse(kAlreadyHeld);
  play(sound::kClick);
  showisendmenu();
}

void BuyJobView::showisendmenu() {
  confirmmenu_ = open<ConfirmBox>(
      5, ConfirmOptions{.confirm = [this] { SureIsPressed(); }, .cancel = [this] { CancelIsPressed(); }});
  confirmmenu_->addLabel("是否购买官职", {.size = 22, .color = kBlack}, {-115, 0, 0, anchor::kBottomLeft});
  confirmmenu_->addLabel(page_.chosen().name, {.size = 22, .color = kRed}, {19, 0, 0, anchor::kBottomLeft});
  // During the teaching the box takes no touches itself; tapLesson plays the confirmation.
  confirmmenu_->setTouchable(!state::isteach);
}

void BuyJobView::SureIsPressed() {
  confirmmenu_.remove();
  const core::Post post = page_.chosen();
  // Merit is checked only here, so the box also opens for a post the lord can't afford. Merit
  // equal to the cost is enough.
  if (state::exploit < post.cost) return refuse("功勋不足");
  play(sound::kClick);
  ask(request::BuyPost{post.id}, state::BuyJobView1);
}

void BuyJobView::CancelIsPressed() {
  play(sound::kClick);
  confirmmenu_.remove();
}

}  // namespace screens::growth
