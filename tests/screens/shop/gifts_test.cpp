/*
 * Claims gift packs on the pages for recharges, events and invitations. openPage() chooses the
 * page through state::ChangePage, which has to be set before the view opens. Claims are checked by
 * the tip and by what the lord then owns on the server.
 */
#include "core/protocol/replies/shop.h"
#include "core/protocol/requests/shop.h"
#include "core/rules/gift_packs.h"
#include "core/state/entry.h"
#include "practice_server/zone.h"
#include "support/journey.h"

namespace screens::shop {
namespace {

namespace item = core::item;
using core::GiftPage;
using engine::Point;

// Visible rows, counted from 0: row 1 is at y 378, whatever pack has been scrolled there.
constexpr Point claimButton(int visible_row) { return {372, 238 + 140 * visible_row}; }

class Gifts : public Journey {
 protected:
  void openPage(GiftPage page) {
    state::ChangePage = static_cast<int>(page);
    startOn("PresentView");
  }
  int owned(int32_t id) { return server().lord().count(id); }
};

TEST_F(Gifts, ARechargeOpensItsPacksAndEachIsClaimedOnce) {
  startOn("ShopView");
  tap("Button/chongzhi.png");
  game().tap({240, 340});
  waitUntil([&] { return !game().busy(); });
  settle();

  startOn("HolidayView");
  tap(Point{233, 145});
  tap("Button/lingqu.png");
  EXPECT_EQ(lastTip(), "领取成功!");

  openPage(GiftPage::Recharge);
  EXPECT_TRUE(shows("已充值300元宝"));
  EXPECT_TRUE(shows("300/600"));
  const int merit = owned(item::kMerit);
  // Claimed, claimed again, and not yet earned, as 300 is short of 600. The single request below
  // shows that the client refuses the last two by itself.
  for (const auto& [row, tip] : {std::pair{1, "领取成功"}, {1, "此礼包已领取"}, {2, "未达成领取条件"}}) {
    tap(claimButton(row));
    EXPECT_EQ(lastTip(), tip);
  }
  shot("gifts-recharge");
  EXPECT_EQ(owned(item::kMerit), merit + 600);
  EXPECT_EQ(server().received<request::ClaimRechargePack>().size(), 1);

  tap(Point{55, 760});
  // The counter read next belongs to the main screen, so going on without it would be pointless.
  ASSERT_EQ(screen(), "MainView");
  EXPECT_EQ(state::main_pay_hd, 2);
  openPage(GiftPage::RechargeEvent);
  shot("gifts-event");
  const int keys = owned(item::kSilverKey);
  tap(claimButton(0));
  // Not earned: the keys grow by one in all, and the main screen's counter falls from 2 to 1.
  tap(claimButton(1));
  EXPECT_EQ(owned(item::kSilverKey), keys + 1);
  back();
  EXPECT_EQ(state::main_pay_hd, 1);

  server().advance(std::chrono::days(1));
  openPage(GiftPage::RechargeEvent);
  EXPECT_TRUE(shows("活动期间消费60元宝可领取"));
}

TEST_F(Gifts, TheSingleZoneHasItsOwnInvitationPacks) {
  start({.signed_in = true, .channel = 20});
  server().lord().invited = 7;
  openPage(GiftPage::Invitation);
  shot("gifts-invitations");
  EXPECT_TRUE(shows("邀请码:" + server().lord().inviteCode + ",已邀请7人"));

  const int ingots = owned(item::kIngots);
  // Scrolls by 280, two rows, so claimButton(1) hits the fourth pack.
  drag({150, 600}, {150, 320});
  tap(claimButton(1));
  EXPECT_EQ(owned(item::kIngots), ingots + 128);
  EXPECT_TRUE(shows("7/12"));  // the list has stayed where it was
  EXPECT_TRUE(shows("天灵石"));
}

TEST_F(Gifts, AnEventOfBadValuesShowsBlanks) {
  start();
  server().zone().on<request::EventPacks>([](practice::Session& s) {
    reply::EventGifts gifts;
    // The pack's state is 5 and its amounts are -7, 99999999 and 0. The screen has to draw the
    // pack without digits for the amounts and refuse the claim.
    gifts.set<state::Present_number>(20);
    gifts.set<state::Present_yorn>(0, 5);
    gifts.set<state::Present_res>(0, {-7, 99999999, 0});
    s.reply(gifts);
  });
  openPage(GiftPage::RechargeEvent);
  EXPECT_TRUE(shows("Button/yilingqu.png"));
  EXPECT_FALSE(shows("Thing/num_b"));
  tap(claimButton(0));
  EXPECT_EQ(lastTip(), "未达成领取条件");
}

}  // namespace
}  // namespace screens::shop
