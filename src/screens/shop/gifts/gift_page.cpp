/*
 * Turns the game state and the rule tables into what a page of gift packs shows: its packs, its
 * heading and the condition of a pack. Invitation and recharge packs come from fixed rules, those
 * of an event from arrays in the state.
 */
#include "screens/shop/gifts/gift_page.h"

#include <fmt/core.h>

#include "core/checked.h"
#include "core/state/shop.h"

namespace screens::shop {
namespace {

constexpr int kSpendingEvent = 1;

std::vector<GiftPack> eventPacks() {
  // The count in the state is checked against the milestone array, which the loop below indexes by
  // row.
  std::vector<GiftPack> packs(core::countIn(state::Present_xy_m, state::Present_number));
  for (size_t row = 0; row < packs.size(); ++row) {
    packs[row].milestone = state::Present_xy_m[row];
    for (size_t slot = 0; slot < packs[row].rewards.size(); ++slot)
      packs[row].rewards[slot] = {state::Present_res[row][slot], state::Present_num[row][slot]};
  }
  return packs;
}

}  // namespace

std::vector<GiftPack> packsOf(GiftPage page) {
  if (page != GiftPage::Invitation && page != GiftPage::Recharge) return eventPacks();
  const auto packs =
      page == GiftPage::Recharge ? core::rechargePacks() : core::invitationPacks(core::_TERRACE());
  // Copied into a vector so that the fixed lists and the event's list reach the caller as one
  // type.
  return {packs.begin(), packs.end()};
}

std::string headingOf(GiftPage page) {
  if (page == GiftPage::Invitation)
    return fmt::format("邀请码:{},已邀请{}人", core::a2u(state::invitekey), state::Present_quantity);
  if (page == GiftPage::Recharge) return fmt::format("已充值{}元宝", state::Present_quantity);
  return core::a2u(state::Present_desc);
}

std::string conditionOf(GiftPage page, int milestone) {
  if (page == GiftPage::Invitation) return fmt::format("成功邀请{}人可领取", milestone);
  if (page == GiftPage::Recharge) return fmt::format("充值元宝数量达到{}可领取", milestone);
  // An event counts either spending or recharging: 1 selects spending, and another number reads as
  // recharging.
  return fmt::format("活动期间{}{}元宝可领取", state::Present_payuse == kSpendingEvent ? "消费" : "充值",
                     milestone);
}

}  // namespace screens::shop
