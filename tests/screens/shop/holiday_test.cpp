/*
 * Plays the holiday event screen against the practice server: taps and drags at fixed points, then
 * checks tips, pictures, client state, and what the server received or holds. The fixture opens
 * the screen on its login tab; choose() moves to another tab, and comeBackTomorrow() shifts the
 * server's clock and reopens the screen. Some tests let the server answer by its own rules, others
 * put a prepared answer in place through answerWith() before the request is made. Positions depend
 * on how far a list is scrolled, so the order of drags and taps matters.
 */
#include "core/rules/holiday.h"

#include "core/protocol/replies/army.h"
#include "core/protocol/replies/shop.h"
#include "core/protocol/requests/army.h"
#include "core/protocol/requests/shop.h"
#include "practice_server/zone.h"
#include "screens/common/picker/ordering.h"
#include "screens/shop/holiday/conversion_dialog.h"
#include "support/journey.h"

namespace screens::shop {
namespace {

namespace item = core::item;
using practice::Deed;
using practice::Session;

// The values follow the tab strip from left to right, and choose() calculates with them, so a new
// tab has to go where the screen shows it.
enum Tab { kLogins, kPacks, kTasks, kExchange, kElements, kHunt, kWish };

constexpr Point kCorner{451, 67};
constexpr Point kObjectSlot{160, 450};
constexpr Point kFirstListed{240, 290};
constexpr Point kWoodRow{330, 403};
constexpr std::string_view kCard = "Title/shouhuojiangli";
constexpr std::string_view kConfirm = "Button/queding.png";
constexpr std::string_view kConvert = "Button/zhuanhuan.png";
constexpr std::string_view kConfirmConversion = "Button/queding2.png";
constexpr int kMost = std::numeric_limits<int>::max();

// Counts from the top of the visible list, not from its first entry: claimButton(1) is {365, 430},
// and after a drag it reaches another entry.
constexpr Point claimButton(int visible_row) { return {365, 290 + 140 * visible_row}; }
constexpr Point choiceBox(int choice) { return {85 + 90 * choice, 568}; }

class Holiday : public Journey {
 protected:
  void SetUp() override { startOn("HolidayView"); }

  practice::Lord& lord() { return server().lord(); }

  // Two drags to the right bring the strip back to its left end, whatever was shown before. Each
  // drag to the left then moves it by one tab, 140. For kWish (6) hidden is 4, so the tap lands at
  // 93 + 140 * 2 = 373; for kPacks (1) nothing is hidden and it lands at 233.
  void choose(Tab tab) {
    for (int i = 0; i < 2; ++i) drag({40, 145}, {440, 145});
    const int hidden = std::max(0, tab - kTasks);
    for (int i = 0; i < hidden; ++i) drag({300, 145}, {160, 145});
    tap({93 + 140 * (tab - hidden), 145});
  }

  void comeBackTomorrow(Tab tab) {
    server().advance(std::chrono::hours(24));
    startOn("HolidayView");
    choose(tab);
  }

  // The handler keeps its own copy of the reply, so the caller's may go out of scope. It does
  // nothing but answer: the lord's holdings on the server stay as they were.
  template <class Request, class Reply>
  void answerWith(const Reply& reply) {
    server().zone().on<Request>([reply](Session& s) { s.reply(reply); });
  }

  long pictured(std::string_view name) {
    return std::ranges::count(game().peek().pictures, name, &drive::Seen::what);
  }
};

TEST_F(Holiday, ALoginMilestoneIsClaimedOnce) {
  shot("holiday-logins");
  EXPECT_TRUE(shows("已登录[10天]"));
  const int pills = lord().count(item::kSmallStaminaPill);
  const int rations = lord().food;

  // Level with the button but left of it: touching the row itself must not claim.
  tap({200, claimButton(1).y});
  EXPECT_THAT(server().received<request::ClaimLoginReward>(), testing::IsEmpty());
  tap(claimButton(1));
  EXPECT_EQ(lastTip(), "领取成功!");
  EXPECT_EQ(lord().count(item::kSmallStaminaPill), pills + 3);
  EXPECT_EQ(lord().food, rations + 5000);
  tap(claimButton(1));
  EXPECT_EQ(lastTip(), "已领取!");

  // 420 upwards is three rows of 140, so claimButton(0) and claimButton(1) now mean the fourth and
  // fifth entries.
  drag({200, 690}, {200, 270});
  tap(claimButton(1));
  EXPECT_EQ(lastTip(), "尚未达成领取条件!");
  tap(claimButton(0));
  EXPECT_TRUE(shows("登陆20天")) << "a claim leaves the list where it is";
  shot("holiday-logins-claimed");

  comeBackTomorrow(kLogins);
  EXPECT_TRUE(shows("已登录[11天]"));
  EXPECT_EQ(pictured("Button/yilingqu.png"), 2);
}

TEST_F(Holiday, ARechargeOpensASupplyPackForOneClaimADay) {
  choose(kPacks);
  EXPECT_TRUE(shows("条件:充值300元宝(0/300)"));
  tap("Button/weidacheng.png");
  EXPECT_EQ(lastTip(), "尚未达成领取条件!");

  startOn("ShopView");
  tap("Button/chongzhi.png");
  // This recharge counts 680 ingots, as the 680/3000 further down shows: enough for the first
  // pack's 300, too little for the second.
  tap({380, 340});
  waitUntil([&] { return !game().busy(); });
  startOn("HolidayView");
  choose(kPacks);
  shot("holiday-pack");
  EXPECT_TRUE(shows("条件:充值300元宝(已开启)"));
  const int keys = lord().count(item::kCopperKey);
  tap("Button/lingqu.png");
  EXPECT_EQ(lastTip(), "领取成功!");
  EXPECT_EQ(lord().count(item::kCopperKey), keys + 1);
  tap("Button/yilingqu.png");
  EXPECT_EQ(lastTip(), "今日已领取,请主公明日再来!");

  tap({350, 250});
  shot("holiday-second-pack");
  EXPECT_TRUE(shows("条件:充值3000元宝(680/3000)"));

  lord().did(Deed::IngotsBought, 3000);
  comeBackTomorrow(kPacks);
  EXPECT_TRUE(shows("剩余29天"));
  // A reply with nothing filled in replaces the success, so the page must report a failure
  // although the pack's condition is met.
  answerWith<request::ClaimSecondSupplyPack>(reply::ClaimLargePack{});
  tap({350, 250});
  tap("Button/lingqu.png");
  EXPECT_EQ(lastTip(), "领取失败,请刷新页面!");
}

TEST_F(Holiday, ATaskIsClaimedWhenItIsDone) {
  // Both deeds are recorded before the tab is chosen, so the page already receives them as done.
  lord().did(Deed::OpenBox);
  lord().did(Deed::Wish);
  choose(kTasks);
  EXPECT_TRUE(shows("50:"));
  tap(claimButton(2));
  EXPECT_EQ(lastTip(), "尚未达成领取条件!");
  tap(claimButton(0));
  shot("holiday-tasks");
  EXPECT_EQ(lastTip(), "领取成功!");
  EXPECT_EQ(lord().timesToday(Deed::EventTask), 1);

  answerWith<request::ClaimHolidayTask>(reply::ClaimHolidayTask{});
  tap(claimButton(1));
  EXPECT_EQ(lastTip(), "领取失败,请重新进入此页面重试!");
  EXPECT_FALSE(game().busy());
}

TEST_F(Holiday, AnExchangeCostsWhatItsRowSays) {
  choose(kExchange);
  EXPECT_TRUE(shows("珍宝箱"));
  // state::food is the client's copy and lord().food the server's. The exchange must lower the
  // first by 5000 and leave the two equal.
  const int rations = state::food;
  tap(claimButton(0));
  shot("holiday-exchange-card");
  EXPECT_EQ(state::food, rations - 5000);
  EXPECT_EQ(state::food, lord().food);

  tap(claimButton(1));
  EXPECT_EQ(server().received<request::HolidayExchange>().size(), 1U) << "nothing acts under the card";
  tap(kConfirm);
  EXPECT_TRUE(shows("10/2"));
  shot("holiday-exchange");

  tap(claimButton(1));
  EXPECT_EQ(lastTip(), "领取成功!");
  EXPECT_FALSE(shows(kCard));

  lord().food = 0;
  tap({365, 690});
  EXPECT_EQ(lastTip(), "主公,运气不好,什么都没有得到!");
  tap(kCorner);
  EXPECT_EQ(screen(), "MainView");
}

TEST_F(Holiday, AConversionGoesThroughPickerFilterAndQuestion) {
  choose(kElements);
  shot("holiday-elements");
  // The object comes first, then the element, then the conversion. A step taken too early gives a
  // tip that names what is still to be chosen.
  tap(kWoodRow);
  EXPECT_EQ(lastTip(), "主公,请先选择需要转换的对象!");

  tap(kObjectSlot);
  tap("Button/weiguo1.png");
  tap("Button/shaixuan.png");
  tap({66, 245});
  tap(kConfirm);
  shot("holiday-picker");
  // Read while the picker is open: the entry tapped next is the first one listed, and the later
  // checks need its name and id.
  const core::Good picked(state::bag_id[0]);
  EXPECT_EQ(picked.faction(), core::Faction::Wei);
  EXPECT_NE(picked.grade(), core::Grade::Famous);
  tap(kFirstListed);
  tap(kConvert);
  EXPECT_EQ(lastTip(), "主公,请选择你所需转换后的五行!");

  tap(kWoodRow);
  shot("holiday-elements-chosen");
  tap(kConvert);
  shot("holiday-question");
  EXPECT_TRUE(shows(fmt::format("转换为{}(木)?", picked.name())));
  tap(kConfirmConversion);
  shot("holiday-converting");
  EXPECT_TRUE(game().busy());
  EXPECT_EQ(static_cast<int>(server().received<request::ConvertElement>().at(0).target), 1);

  waitFor(kCard);
  EXPECT_EQ(lastTip(), "恭喜主公转换成功!");
  EXPECT_TRUE(shows("当前次数:2"));
  EXPECT_TRUE(lord().army.find(practice::withElement(picked.id(), static_cast<int>(core::Element::Wood))));
  tap({55, 760});
  // The filters are reached through a static call and not through the page, so leaving the screen
  // has to clear them.
  EXPECT_FALSE(Filters::inForce().leaveOutAny());
}

TEST_F(Holiday, ARefusedConversionIsNoSuccess) {
  answerWith<request::ConvertElement>(reply::ConvertElement{});
  choose(kElements);
  // Turns the page from generals to equipment, which is why the picker then asks for
  // SpareEquipment.
  tap({380, 283});
  tap(kObjectSlot);
  tap(kFirstListed);
  EXPECT_EQ(server().received<request::SpareEquipment>().size(), 1U);
  tap(kWoodRow);
  tap(kConvert);
  tap(kConfirmConversion);
  EXPECT_FALSE(game().busy());
  // Gives a late success card time to appear before its absence is checked.
  game().wait(3);
  EXPECT_EQ(game().history().sounds.back(), sound::kError.file);
  EXPECT_FALSE(shows(kCard));
  EXPECT_TRUE(shows("当前次数:3"));
}

TEST_F(Holiday, TheLastOfALongListCanBePicked) {
  constexpr int kRows = 320;
  // Row 0 keeps the drawn id, and the other rows get it with another element number: an id ending
  // in 3 gives 4, one ending in 4 gives 0. The name with its element in the last check thus tells
  // row 0 from the rest.
  const int32_t id = server().world().draw(practice::generals());
  auto list = practice::with<reply::BackpackGenerals, state::bag_num>(kRows);
  for (int row = 0; row < kRows; ++row) {
    // The only one without a star is listed last.
    list.set<state::bag_id>(row, row == 0 ? id : practice::withElement(id, (id + 1) % 10 % 5));
    list.set<state::bag_slv>(row, row == 0 ? 0 : 1);
  }
  answerWith<request::SpareGenerals>(list);
  choose(kElements);
  tap(kObjectSlot);
  // 320 rows of 112 make 35840. Counting 650 for a drag of 690 gives 56 drags, up to 38640 in all,
  // which leaves a margin for reaching the end.
  for (int moved = 0; moved < kRows * 112; moved += 650) drag({240, 700}, {240, 10});
  tap({240, 670});  // over the page's own button
  const core::Good last(id);
  EXPECT_TRUE(shows("您当前选择的转换对象为:" + nameWithElement(last, last.element())));
}

TEST_F(Holiday, TheQuestionSaysWhatADuplicateBecomes) {
  using enum core::Grade;
  // Each gain is itself part of a format text: {0} repeats the name already used in the sentence,
  // so one argument serves both places.
  const struct {
    practice::Wanted wanted;
    std::string_view gain;
  } cases[] = {{practice::generals(Famous), "{0}星魂*1"},
               {practice::equipment(Famous), "{0}魔灵*1"},
               {practice::generals(Fine), "星魂石碎片*3"},
               {practice::equipment(Common), "魔灵石碎片*1"}};
  for (const auto& [wanted, gain] : cases) {
    const core::Good good(server().world().draw(wanted));
    EXPECT_EQ(duplicateNotice(good, core::Element::Fire),
              fmt::format(fmt::runtime("如果{0}(火)已存在,将获得" + std::string(gain) + "!"), good.name()));
  }
}

TEST_F(Holiday, AWishComesTrueOnTheThirdDay) {
  constexpr std::string_view kButton = "Button/xuyuan.png";
  choose(kWish);
  tap(kButton);
  EXPECT_EQ(lastTip(), "请选择心仪的国家!");
  tap(choiceBox(2));
  tap(kButton);
  EXPECT_EQ(lastTip(), "许愿成功!");
  tap(kButton);
  EXPECT_EQ(lastTip(), "今天已经许过愿望了,明天再来吧!");

  comeBackTomorrow(kWish);
  tap(choiceBox(0));
  tap(kButton);
  shot("holiday-wish");
  EXPECT_EQ(server().received<request::MakeWish>().back().choice, 2) << "the first day fixed it";
  EXPECT_EQ(pictured("Thing/hope2.png"), 2);
  EXPECT_FALSE(shows(kCard));

  // No country is tapped on the third day. The first day's choice, 2, still holds and brings a
  // prize of Wu.
  comeBackTomorrow(kWish);
  tap(kButton);
  EXPECT_TRUE(shows(kCard));
  EXPECT_EQ(core::Good(state::inter_id1).faction(), core::Faction::Wu);

  comeBackTomorrow(kWish);
  EXPECT_FALSE(shows("Thing/suo.png"));
  EXPECT_FALSE(shows("Thing/hope2.png"));
}

TEST_F(Holiday, AHuntOutsideItsHourChangesNothing) {
  // The field that otherwise carries the prize's id holds kOutOfHours here, and the page must turn
  // it into a tip.
  answerWith<request::HuntTreasure>(practice::with<reply::Hunt, state::inter_id1>(core::hope::kOutOfHours));
  choose(kHunt);
  tap(choiceBox(3));
  tap("Button/tanbao.png");
  shot("holiday-hunt");
  EXPECT_EQ(server().received<request::HuntTreasure>().at(0).choice, 3);
  EXPECT_EQ(lastTip(), "当前时间不能探宝,请在12:00~13:00探宝!");
  EXPECT_FALSE(shows("Thing/suo.png"));
}

TEST_F(Holiday, WildNumbersStayWithinThePages) {
  using namespace state;
  // Country and day lie far beyond the cycle, so the page has to limit what it draws from them:
  // three marks, not one for each day.
  answerWith<request::TreasureHunt>(
      practice::with<reply::TreasureHunt, hope_country, hope_day>(kMost, kMost));
  choose(kHunt);
  EXPECT_EQ(pictured("Thing/hope2.png"), 3);
  EXPECT_FALSE(shows("Thing/suo.png"));

  answerWith<request::ElementConversions>(practice::with<reply::FiveElements, wx_plan>(kMost));
  choose(kElements);
  EXPECT_FALSE(shows("Thing/plan2.png"));
  tap(kObjectSlot);
  EXPECT_EQ(lastTip(), "主公,当前没有可使用的转换次数哦!");

  auto offers = practice::with<reply::ExchangeOffers, huodongnum>(kMost);
  // All sixteen bytes are digits, so the text must end at the field's size. The next entry is
  // filled too: a read past the first could run on into more nines than the sixteen expected.
  core::GbField<16> unterminated;
  unterminated.bytes.fill('9');
  offers.set<free_time>(0, unterminated);
  offers.set<free_time>(1, unterminated);
  offers.set<free_res_id>(0, -kMost);
  answerWith<request::HolidayExchanges>(offers);
  choose(kExchange);
  EXPECT_TRUE(shows("时间:9999999999999999,8点"));
}

TEST_F(Holiday, AReplyThatComesEarlyWaitsForTheScreen) {
  // One request brings three replies, and the login tab's own comes last. The claim's tip must
  // still appear, while the packs must not draw their page over the logins.
  server().zone().on<request::LoginRewards>([](Session& s) {
    s.reply(practice::with<reply::ClaimHolidayTask, state::day_win>(1));
    s.reply(reply::SupplyPacks{});
    s.reply(reply::MonthlyLogin{});
  });
  startOn("HolidayView");
  EXPECT_EQ(lastTip(), "领取成功!");
  EXPECT_TRUE(shows("登陆1天"));
  EXPECT_FALSE(shows("条件:")) << "another tab's page stays hidden";
}

TEST_F(Holiday, LeavingATabForgetsWhatWasChosenOnIt) {
  choose(kPacks);
  tap({350, 250});
  choose(kElements);
  EXPECT_EQ(pictured("Thing/plan2.png"), 45);
  tap({380, 283});
  tap(kObjectSlot);
  tap(kFirstListed);
  tap(kWoodRow);

  choose(kPacks);
  EXPECT_TRUE(shows("条件:充值300元宝"));
  choose(kElements);
  EXPECT_TRUE(shows("Button/jiang1.png"));
  EXPECT_TRUE(shows("请选择需要转换的对象"));
  EXPECT_FALSE(shows("Button/choyes.png"));
}

TEST_F(Holiday, OneVisitGoesThroughAllSevenTabs) {
  tap(claimButton(0));
  EXPECT_EQ(lord().timesToday(Deed::LoginGift), 1);
  choose(kPacks);
  EXPECT_TRUE(shows("剩余30天"));
  choose(kTasks);
  tap(claimButton(0));
  EXPECT_EQ(lord().timesToday(Deed::EventTask), 1);
  choose(kExchange);
  tap(claimButton(1));
  EXPECT_TRUE(shows("Button/yiduihuan.png"));

  choose(kElements);
  tap(kObjectSlot);
  tap("Button/shaixuan.png");
  tap({358, 300});
  tap(kConfirm);
  tap(kFirstListed);
  tap(kWoodRow);
  tap(kConvert);
  tap(kConfirmConversion);
  waitFor(kCard);
  tap(kConfirm);

  // The screen stays open throughout. Going by way of kHunt makes kWish a newly chosen tab each
  // day, so its page is set up for the new date.
  for (int day = 0; day < core::hope::kDays; ++day) {
    server().advance(std::chrono::hours(24));
    choose(kHunt);
    choose(kWish);
    tap(choiceBox(1));
    tap("Button/xuyuan.png");
    EXPECT_EQ(pictured("Thing/hope2.png"), day + 1);
  }
  EXPECT_TRUE(shows(kCard));
  tap(kConfirm);

  server().advance(std::chrono::hours(24));
  choose(kHunt);
  choose(kWish);
  EXPECT_FALSE(shows("Thing/suo.png")) << "a new cycle shows without leaving the screen";
}

TEST_F(Holiday, NoTabIsChosenWhileOneIsAwaited) {
  // With this request unanswered the screen goes on waiting: it must not ask for another tab, yet
  // the corner must still lead out.
  server().zone().silence<request::SupplyPacks>();
  choose(kPacks);
  choose(kTasks);
  EXPECT_THAT(server().received<request::HolidayTasks>(), testing::IsEmpty());
  EXPECT_TRUE(shows("Button/junbeibao1.png"));
  tap(kCorner);
  EXPECT_EQ(screen(), "MainView");
}

}  // namespace
}  // namespace screens::shop
