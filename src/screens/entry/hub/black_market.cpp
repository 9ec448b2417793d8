/*
 * Shows the market's four offers and sends purchases and refreshes to the server. The constructor
 * draws everything from the b_shop state as it stands at that moment. A press is first checked
 * against the local state, then sent, and both kinds of request are answered through MainView5.
 * report() tells the answers apart by b_shop_type.
 */
#include "screens/entry/hub/black_market.h"

#include <array>

#include "core/protocol/requests/entry.h"
#include "core/state/entry.h"
#include "core/state/lord.h"
#include "screens/common/reward_names.h"

namespace screens::entry {
namespace {

constexpr int kRefreshPrice = 15;
constexpr int kBought = 1;
constexpr int kRefreshed = 2;
// The place in this list is the slot number, which also indexes the b_shop arrays and goes to the
// server. The left column comes first, upper then lower: slot 1 is at the lower left, slot 2 at
// the upper right.
constexpr std::array<Point, 4> kSlots{{{-138, 6}, {-138, -143}, {138, 6}, {138, -143}}};

constexpr Face kBuyFace{"Button/bt7_nor.png", "Button/bt7_pre.png"};

// Empty if the player may refresh.
std::string_view whyNoRefresh() {
  // The remaining count is checked before the money, so a player short of both hears about the
  // count. Exactly 15 ingots are enough, and 14 are not.
  if (state::b_s_update <= 0) return "每日0点增加50次刷新次数,最多累积300次!";
  return state::money < kRefreshPrice ? "元宝不足!" : "";
}

}  // namespace

BlackMarket::BlackMarket(Screen& screen) : HubPanel(screen, {.priority = -300}) {
  addSprite("Background/dialogbox_blackshop.png", {0, 41});
  addButton("Button/thing_cx.png", "Button/thing_xl.png", {193, 90}, [this] { CancelIsPressed(); });
  // The face shows whether a refresh is possible when the panel is built. FreshenIsPressed()
  // checks anew, as the money may have changed since.
  add<CaptionedButton>(
      {0, -148}, face::kWide.litIf(whyNoRefresh().empty()), "Button/lijishuaxin.png",
      [this] { FreshenIsPressed(); }, CaptionedButton::kWellRaised);
  addLabel(fmt::format("剩余刷新次数:{}", state::b_s_update), {.size = 14, .color = kBlack}, {0, -224});
  for (int slot = 0; slot < std::ssize(kSlots); ++slot) addOffer(slot);
}

// The sold flag decides the lock, the caption, the button's face and the number's backing
// together.
void BlackMarket::addOffer(int slot) {
  const int id = state::b_shop_good_id[slot];
  const bool sold = state::b_shop_status[slot];
  Node& offer = add(kSlots[slot]);
  offer.addSprite(rewardPicture(id), {});
  offer.addLabel(rewardName(id), {.color = kBlack, .fit = 130}, {0, -56});
  if (sold) offer.addSprite("Handbook/lock_thing.png", {});
  offer.add<CaptionedButton>({0, 27}, kBuyFace.litIf(!sold),
                             sold ? "Button/yishou2.png" : "Button/goumai2.png",
                             [=, this] { BuyIsPressed(slot); });
  offer.addSprite(sold ? "Thing/num_b2.png" : "Thing/num_b.png", {25, -32});
  offer.addAtlas(state::b_shop_good_num[slot], font::kCounter, {25, -32, 0, anchor::kCentre});
  offer.addAtlas(state::b_shop_price[slot], font::kCounter, {-7, -79, 0, anchor::kLeft});
}

// A negative type asks the player to try again, 1 reports a purchase and 2 a refresh. Any other
// value, such as 0, passes in silence.
void BlackMarket::report() {
  if (state::b_shop_type < 0) return refuse("请重试!");
  if (state::b_shop_type != kBought && state::b_shop_type != kRefreshed) return;
  showtip(state::b_shop_type == kBought ? "购买成功" : "刷新成功");
  play(sound::kUseItem);
}

// Neither the money nor the sold flag is changed here. They keep their values until the state is
// updated from outside this panel.
void BlackMarket::BuyIsPressed(int slot) {
  if (hub.busy()) return;
  if (state::b_shop_status[slot]) return refuse("已经购买!");
  if (state::money < state::b_shop_price[slot]) return refuse("元宝不足!");
  play(sound::kClick);
  hub.ask(request::BlackMarket::buy(slot), state::MainView5);
}

void BlackMarket::FreshenIsPressed() {
  if (hub.busy()) return;
  // Uses the same test as the button's face, so the reason given agrees with what dims it.
  if (const std::string_view reason = whyNoRefresh(); !reason.empty()) {
    play(sound::kJewel);
    return showtip(reason);
  }
  play(sound::kClick);
  hub.ask(request::BlackMarket{request::BlackMarket::Action::Refresh}, state::MainView5);
}

}  // namespace screens::entry
