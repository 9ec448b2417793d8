/*
 * Covers the shop from its price tables to whole purchases, box draws and recharges. Most tests
 * set exact stocks with own(), act on the screen, and compare the client's figures with the lord's
 * on the server, since the client books a purchase itself and both must agree. Opening a box leads
 * to a ring of prizes, where a prayer stone fixes the prize before the draw. Payments go through
 * the host, and Cashier takes its place when a test must decide how and when one ends.
 */
#include "core/protocol/replies/shop.h"
#include "core/protocol/requests/shop.h"
#include "core/rules/shop.h"
#include "engine/files.h"
#include "host/host.h"
#include "practice_server/zone.h"
#include "screens/shop/store/wish_choice.h"
#include "support/journey.h"

namespace screens::shop {
namespace {

namespace item = core::item;
using core::Channel;

constexpr Point kBoxesTab{69, 186};
constexpr Point kPropsTab{169, 186};
constexpr Point kPacksTab{269, 186};
constexpr Point kPrayerIcon{240, 390};
constexpr Point kUseSmallStone{240, 330};
constexpr Point kUseLargeStone{240, 450};
constexpr Point kBuyLargeStone{380, 450};
constexpr Point kHubTab{55, 760};
constexpr std::string_view kConfirm = "Button/queding.png";
constexpr std::string_view kDraw = "Button/chouqu.png";

// Counted from the top of the visible list, 112 to a row: buyButton(2) is {370, 624}. Scrolling
// changes which article it buys.
constexpr Point buyButton(int visible_row) { return {370, 400 + 112 * visible_row}; }

class Store : public Journey {
 protected:
  // Sets the stock to exactly count, whatever the lord held at the start.
  void own(int32_t id, int count) {
    practice::Lord& lord = server().lord();
    lord.spend({id, lord.count(id)});
    lord.give({id, count});
  }
  int owned(int32_t id) { return server().lord().count(id); }

  void openBox(Point at) {
    tap(at);
    shot("shop-box-question");
    tap(kConfirm);
    waitFor(kDraw);
  }
};

// Stands in front of the driver's host, and ends a payment as it is told.
class Cashier : public host::Host {
 public:
  // behind_ is initialised before this body runs, so it holds the host installed until now. Read
  // after install(), it would be this object, and forwarded calls would never end. The destructor
  // puts the earlier host back.
  Cashier() { host::install(this); }
  ~Cashier() override { host::install(behind_); }

  // Answers the two payment calls itself and passes the others on, so the rest of the game keeps
  // working.
  std::optional<host::Value> call(const host::Method& method, const host::Value& argument) override {
    if (method.name == std::string_view("openUrl")) return std::string();
    if (method.name == std::string_view("openUrl2")) return result;
    return behind_->call(method, argument);
  }

  // 0 keeps the payment open; another value ends it.
  int result = 0;

 private:
  Host* behind_ = host::installed();
};

TEST(Shelves, TheSingleZoneHasItsOwnRowsAndPrices) {
  // A code has a meaning only together with its channel: the same goods are 214 at 72000 in the
  // standard shop and 210 at 90000 in the single zone.
  const struct {
    Channel channel;
    int32_t code;
    std::string_view name;
    int price;
  } cases[] = {
      {Channel::Standard, 104, "小祈祷石X1", 188},    {Channel::Standard, 115, "大活体丸X1", 30},
      {Channel::Standard, 200, "金钥匙X10", 2682},    {Channel::Standard, 214, "大养成魄X10", 72000},
      {Channel::SingleZone, 105, "休战铜牌X1", 2000}, {Channel::SingleZone, 107, "大历练魄X1", 10000},
      {Channel::SingleZone, 109, "小养精丸X1", 16},   {Channel::SingleZone, 210, "大养成魄X10", 90000},
  };
  for (const auto& [channel, code, name, price] : cases) {
    const core::Article* article = core::articleOf(code, channel);
    // Stops the test here, because the lines below dereference the article.
    ASSERT_TRUE(article) << code;
    EXPECT_EQ(article->name, name);
    EXPECT_EQ(article->price().count, price);
  }
  for (const int32_t code : {-101, 0, 113, 211, 300})
    EXPECT_FALSE(core::articleOf(code, Channel::SingleZone));
}

TEST(Wishes, OnlyTheEdgeOfTheGridHoldsPrizes) {
  // The slots run clockwise from the upper left corner, so 0 is at the top left, 5 on the right
  // side and 11 on the left. Cells inside the ring have no slot.
  EXPECT_EQ(ringSlotAt({21, 197}), 0);
  EXPECT_EQ(ringSlotAt({400, 500}), 5);
  EXPECT_EQ(ringSlotAt({70, 400}), 11);
  EXPECT_EQ(ringSlotAt({127, 250}), std::nullopt);
  EXPECT_EQ(ringSlotAt({200, 400}), std::nullopt);
}

TEST_F(Store, BuysAKeyPraysDrawsTheWishedPrizeAndClaimsTheDailyTask) {
  start();
  for (const int32_t id : {item::kSilverKey, item::kSmallPrayerStone, item::kLargePrayerStone}) own(id, 0);
  // Exactly the price of one silver key, 88, and one large prayer stone, 888. A second stone must
  // therefore be refused, and the final balance is 0.
  own(item::kIngots, 88 + 888);
  startOn("ShopView");
  shot("shop-boxes");

  const Point silver_box{166, 450};
  tap(silver_box);
  EXPECT_TRUE(shows("确定消耗[银钥匙]*1\n开启[良蜀将箱]"));
  tap(kConfirm);
  EXPECT_EQ(lastTip(), "钥匙数量不足,请先购买!");
  shot("shop-props");
  // The refusal has already turned the page to the props, so the key can be bought without
  // choosing that tab.
  tap(buyButton(2));
  shot("shop-purchase");
  tap(kConfirm);
  EXPECT_EQ(state::yys_num, 1);

  tap(kBoxesTab);
  openBox(silver_box);
  // With a draw still owed, neither back nor the hub tab may leave the shop.
  back();
  tap(kHubTab);
  shot("shop-ring");
  ASSERT_EQ(screen(), "ShopView");

  tap(kPrayerIcon);
  tap(kUseSmallStone);
  EXPECT_EQ(lastTip(), "暂无小祈祷石,购买后使用!");
  // The first tap spends the last 888 ingots; the second finds none left.
  tap(kBuyLargeStone);
  tap(kBuyLargeStone);
  EXPECT_EQ(lastTip(), "元宝不足,请充值!");
  shot("shop-stones");
  tap(kUseLargeStone);
  tap(kConfirm);
  EXPECT_EQ(lastTip(), "请选择需要祈祷的物品!");
  tap({400, 205});  // over the recharge button
  shot("shop-wish");
  tap(kConfirm);
  waitFor("已祈祷,请抽取!");
  tap(kPrayerIcon);
  EXPECT_EQ(lastTip(), "已祈祷,请点击抽取!");

  tap(kDraw);
  // A second tap during the spin must not send another request, which would draw twice.
  tap(kDraw);
  shot("shop-spin");
  waitFor("Title/shouhuojiangli.png");
  EXPECT_EQ(server().received<request::SpinBoxWheel>().size(), 1);
  // The point tapped for the wish, {400, 205}, is in slot 3 of the ring, at the top right.
  EXPECT_EQ(state::inter_id1, state::shop_res_id[3]);
  tap(kConfirm);
  EXPECT_FALSE(shows(kDraw));
  EXPECT_EQ((std::vector{state::money, state::yys_num, state::dqds_num}), (std::vector{0, 0, 0}));
  EXPECT_EQ(owned(item::kSilverKey) + owned(item::kLargePrayerStone), 0);
  back();
  EXPECT_EQ(screen(), "MainView");

  startOn("EveryDayView");
  const int shards = owned(item::kSmallPrayerShard);
  tap("Button/lingqu.png");
  EXPECT_TRUE(shows("Button/yilingqu.png"));
  EXPECT_EQ(owned(item::kSmallPrayerShard), shards + 3);
}

TEST_F(Store, BooksAPurchaseAsTheServerDoesAndRefusesWhatIsTooDear) {
  start();
  own(item::kIngots, 6);
  own(item::kRations, 100);
  startOn("ShopView");
  tap(kPropsTab);
  tap(buyButton(0));
  tap(kConfirm);
  EXPECT_EQ(lastTip(), "军粮不足!");

  tap(kPacksTab);
  tap(buyButton(0));
  tap(kConfirm);
  EXPECT_EQ(lastTip(), "元宝不足,请先充值!");
  EXPECT_TRUE(server().received<request::Buy>().empty());

  // Each drag moves the list by three rows, nine in all, to an article that costs the 6 ingots. It
  // adds 2800 rations to the 100 held.
  for (int i = 0; i < 3; ++i) drag({200, 700}, {200, 700 - 3 * 112});
  tap(buyButton(0));
  tap(kConfirm);
  shot("shop-packs");
  EXPECT_EQ((std::vector{state::money, state::food}), (std::vector{0, 2900}));
  EXPECT_EQ((std::vector{owned(item::kIngots), owned(item::kRations)}), (std::vector{0, 2900}));
}

TEST_F(Store, ADownloadedBannerReplacesThePackagedOne) {
  start();
  const std::string banner = "Background/shop_bg.png";
  const Files& files = director().files();
  const std::filesystem::path update = files.writable() / "KTmaster" / banner;
  std::filesystem::create_directories(update.parent_path());
  // Another picture is copied under the banner's name, so its width shows which file was loaded.
  // It has to be in place before the screen opens.
  std::filesystem::copy_file(files.packaged() / "yuan2.png", update);
  startOn("ShopView");
  EXPECT_EQ(Sprite(banner).size().width, Sprite("yuan2.png").size().width);
}

TEST_F(Store, ATapOutsideTheListBuysNothing) {
  startOn("ShopView");
  tap(kPropsTab);
  // First a point level with the top button but left of it, then one in the buttons' column above
  // the list.
  tap({200, 400});
  tap({370, 280});
  EXPECT_FALSE(shows(kConfirm));
}

TEST_F(Store, TheSingleZonesStoneButtonBuysAStone) {
  start({.signed_in = true, .channel = 20});
  own(item::kGoldKey, 1);
  own(item::kLargePrayerStone, 0);
  own(item::kIngots, 888);
  startOn("ShopView");
  openBox({90, 450});
  tap(kPrayerIcon);
  tap(kBuyLargeStone);
  // Here 104 is the large stone, while in the standard shop it is the small one, so the button
  // must send the code of its own channel.
  EXPECT_EQ(server().received<request::Buy>().at(0).article, 104);
  EXPECT_EQ(owned(item::kLargePrayerStone), 1);
}

TEST_F(Store, ARechargeIsCreditedAndLosesItsFirstTimeMark) {
  start();
  // With no earlier payments all six offers carry the first-time mark; the one bought loses it,
  // which leaves five.
  server().lord().payments.clear();
  startOn("ShopView");
  const int before = owned(item::kIngots);
  const auto marks = [&] {
    return std::ranges::count(game().peek().pictures, "Thing/shouchong2.png", &drive::Seen::what);
  };
  tap("Button/chongzhi.png");
  shot("shop-recharge");
  EXPECT_EQ(marks(), 6);

  game().tap({240, 340});
  waitUntil([&] { return !game().busy(); });
  settle();
  EXPECT_EQ(lastTip(), "充值成功,元宝稍后到账,请耐心等待");
  EXPECT_EQ(owned(item::kIngots), before + 300);

  tap("Button/thing_xg.png");
  tap("Button/chongzhi.png");
  EXPECT_EQ(marks(), 5);
}

TEST_F(Store, APaymentHoldsThePageUntilItEndsInAnyWay) {
  startOn("ShopView");
  Cashier cashier;
  tap("Button/chongzhi.png");
  // The result without a tip comes first, before the others can leave one for lastTip() to return.
  for (const auto& [result, tip] : {std::pair{77, ""}, {2, "取消购买"}, {100, "订单信息错误,请重新提交!"}}) {
    // Opens each payment as unfinished, so that closing the page and going back can be tried while
    // it is pending.
    cashier.result = 0;
    tap({240, 340});
    tap("Button/thing_xg.png");
    back();
    EXPECT_TRUE(game().busy());
    cashier.result = result;
    settle();
    EXPECT_FALSE(game().busy());
    EXPECT_EQ(lastTip(), tip);
    ASSERT_TRUE(shows("Title/chongzhi.png"));
  }
}

TEST_F(Store, RechargeMarksThatComeBeforeTheShelvesOpenAPageThatCloses) {
  start();
  server().zone().on<request::Shop>([](practice::Session& s) {
    // The marks arrive before the shelves and open the recharge page early. It must still close
    // and give way to the list.
    s.reply(reply::FirstRecharge{});
    s.reply(reply::Shop{});
  });
  startOn("ShopView");
  tap("Button/thing_xg.png");
  tap(kPropsTab);
  EXPECT_FALSE(shows("Title/chongzhi.png"));
  EXPECT_TRUE(shows("粮仓X1"));
}

}  // namespace
}  // namespace screens::shop
