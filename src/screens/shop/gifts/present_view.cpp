/*
 * Lists the gift packs of one page and sends the claims for them. The page is fixed when the
 * screen is constructed; it selects the request sent by `onShown`, the texts and packs from the
 * gift page functions, and the request for a claim. The list is built on the first answer. After
 * that `BtIsPressed` changes the state itself and refreshes the list.
 */
#include "screens/shop/gifts/present_view.h"

#include "core/protocol/requests/shop.h"
#include "core/state/handover.h"
#include "core/state/shop.h"
#include "screens/shop/claim_row.h"

namespace screens::shop {

PresentView::PresentView() : Screen({.exit = Exit::Quiet}), page_(GiftPage{state::ChangePage}) {
  addSprites(
      {{"Background/bg_big480718.png", {240, 441}},
       {"Background/bg_guangbo.png", {240, 780, 1}},
       {"Background/bg_big474678.png", {240, 420, 1}},
       {page_ == GiftPage::Invitation ? "Title/yaoqinglibao.png" : "Title/chongzhilibao.png", {240, 728, 1}},
       {"Button/thing_x.png", {451, 733, 2}}});
  addBottomBar({.own_tab = Route::Hub, .own_tab_leaves = true});
}

void PresentView::onShown() {
  // Lowered before the request goes out; done afterwards, it could wipe out the answer.
  lower(state::PresentView1);
  switch (page_) {
    case GiftPage::Invitation: core::send(request::InvitationPacks{}); break;
    case GiftPage::Recharge: core::send(request::RechargePacks{}); break;
    case GiftPage::RechargeEvent: core::send(request::EventPacks{}); break;
  }
}

void PresentView::myUpdate() {
  if (answered(state::PresentView1) && !list_) initvariable();
}

void PresentView::initvariable() {
  list_ = addTable(*this, {32, 92, 5},
                   {.view = {416, 560},
                    .cell = kClaimRowSize,
                    .count = [this] { return static_cast<int>(packsOf(page_).size()); },
                    .build = [this](Node& cell, int row) { buildRow(cell, row); }});
  addSprite("Thing/bag_tou.png", {240, 673, 5});
  addLabel(headingOf(page_), {.size = 18, .color = kBlack, .fit = 410}, {240, 673, 6});
  initmarquee();
}

void PresentView::buildRow(Node& cell, int row) {
  // Held by value, because `packsOf` returns a temporary vector that is gone after this line.
  const GiftPack pack = core::at(packsOf(page_), row);
  const int number = core::at(state::Present_yorn, row);
  // A number outside 0 to 2 is shown as claimed here, with a green band. The check mark below and
  // the press in `BtIsPressed` use the other default and take it for not met.
  const ClaimState claim = claimStateOf(number, ClaimState::Claimed);
  // Once the condition is met the row shows a full count: with a milestone of 10, a quantity of 7
  // reads 7/10, and one of 13 reads 10/10 and not 13/10.
  const int progress = claim == ClaimState::NotMet ? state::Present_quantity : pack.milestone;

  addClaimBand(cell, claim);
  cell.addSprite("Thing/tou41226.png", {208, 115});
  cell.add<ClaimButton>({340, 50}, claim, [this, row] { BtIsPressed(row); });
  cell.addLabel(conditionOf(page_, pack.milestone), {.size = 15}, {20, 115, 0, anchor::kLeft});
  cell.addLabel(fmt::format("{}/{}", progress, pack.milestone), {.size = 14}, {390, 115, 0, anchor::kRight});

  const SlotLook look{.bright = claim == ClaimState::Claimable,
                      .claimed = claimStateOf(number) == ClaimState::Claimed};
  // Slots stand 90 apart, at 55, 145, 235 and so on. One without a picture is skipped but still
  // uses up its place.
  for (int slot = 0; const auto& [id, count] : pack.rewards)
    addRewardSlot(cell, {55 + 90 * slot++, 65}, RewardSlot::of(id, count), look);
}

// A claim has no reply.
void PresentView::BtIsPressed(int row) {
  const ClaimState claim = claimStateOf(core::at(state::Present_yorn, row));
  if (claim == ClaimState::Claimed) return refuse("此礼包已领取");
  if (claim == ClaimState::NotMet) return refuse("未达成领取条件");

  play(sound::kClick);
  // With no answer to wait for, the row is marked here. This must come before the refresh, which
  // rebuilds the row from this number, and it also makes a second press end in the tip above.
  core::store(state::Present_yorn, row, static_cast<int>(ClaimState::Claimed));
  showtip("领取成功");
  list_->refresh();
  switch (page_) {
    case GiftPage::Invitation: core::send(request::ClaimInvitationPack{row}); break;
    case GiftPage::Recharge: core::send(request::ClaimRechargePack{row}); break;
    default: core::send(request::ClaimEventPack{row});
  }
}

void PresentView::onTap(Point at) {
  if (!tapReturn(at)) tapBottomBar(at);
}

}  // namespace screens::shop
