/*
 * Fights the boss in his event, spends the merit earned, and checks what happens when replies come
 * late, early or not at all. A fight begins with a request and an unrolling scroll, and the ball's
 * picture tells that it has begun. The boss's state reaches the screen through replies, which
 * tests also push unasked to set his hit points, his countdown or the end of the event.
 */
#include "core/protocol/replies/events.h"
#include "core/protocol/requests/events.h"
#include "core/tables/good.h"
#include "practice_server/zone.h"
#include "support/journey.h"

namespace {

using namespace core::literals;
using namespace std::chrono_literals;
using practice::Session;
using practice::with;

constexpr engine::Point kStart{375, 670};
constexpr engine::Point kExchange{105, 670};
constexpr engine::Point kCorner{451, 107};
constexpr engine::Point kGeneralsTab{175, 216};
constexpr engine::Point kSecondOffer{240, 340};

class Boss : public Journey {
 protected:
  template <class Request>
  size_t sent() {
    return server().received<Request>().size();
  }

  void push(const auto& reply) {
    server().pushBody(reply.body());
    settle();
  }

  // Returns as soon as the ball is in sight, which may be before the scroll has fully unrolled.
  void fight() {
    tap(kStart);
    waitFor("Thing/ball.png");
  }

  // Fights on until the message of his fall appears. The limit of 30 ends a hopeless loop, but as
  // an assertion it leaves only this method, and the calling test goes on.
  void slay() {
    for (int tries = 0; !game().peek().shows("成功击杀"); ++tries) {
      ASSERT_LT(tries, 30);
      fight();
      game().wait(1.6);
      shot("boss-fight");
      waitUntil([&] { return !game().peek().shows("Thing/ball.png"); }, 300);
      settle();
    }
    shot("boss-result");
    tap("Button/queding2.png");
  }
};

TEST_F(Boss, FallsReturnsAfterACountdownFallsAgainAndHisMeritBuysAGeneral) {
  start();
  server().lord().level = 1000;  // two hits will do
  const int ingots = server().lord().money;
  startOn("BossView");
  shot("boss-running");
  slay();

  EXPECT_TRUE(shows("Thing/boss_zhanbao.png"));
  shot("boss-countdown");
  tap(kStart);
  EXPECT_EQ(lastTip(), "兵临城下于每日13:00与21:00准时开启!");
  const int seconds = state::boss_time;
  game().wait(3);
  EXPECT_NEAR(state::boss_time, seconds - 3, 1);
  // Moves the server's clock past the rest of the countdown, so that the boss returns without a
  // long wait.
  server().advance(60s);
  waitFor("Thing/boss_paiming.png");

  slay();
  // Three fights are free and each further one costs 10, so 5 fights cost 20. With fewer than
  // three the unsigned difference wraps, but as an int it is negative again and the maximum makes
  // it 0.
  EXPECT_EQ(server().lord().money, ingots - 10 * std::max<int>(0, sent<request::StartBossFight>() - 3));
  tap(kExchange);
  EXPECT_GT(state::boss_d_zhan_g, 5000);
  tap(kGeneralsTab);
  tap(kSecondOffer);
  tap("Button/queding.png");
  EXPECT_TRUE(shows("恭喜主公"));
}

TEST_F(Boss, HisBarShowsWhatIsLeftOfHim) {
  using namespace state;
  startOn("BossView");
  // Replies to the screen's own polling would overwrite the pushed hit points.
  server().zone().silence<request::BossHitPoints>();
  // The full bar has 284 pieces: 49 of 98 points fill 284 * 49 / 98 = 142 of them. More points
  // than he can have must not draw beyond the end.
  for (const auto& [left, points] : {std::pair{0, 0}, {49, 142}, {98, 284}, {INT32_MAX, 284}}) {
    push(with<reply::BossPanel, boss_t_hp, boss_s_hp>(98, left));
    EXPECT_EQ(std::ranges::count(game().peek().pictures, "Thing/plan2.png", &drive::Seen::what), points);
  }
}

TEST_F(Boss, RefusesAStart) {
  using namespace state;
  startOn("BossView");
  push(with<reply::BossPanel, boss_time>(-1));
  shot("boss-closed");
  tap(kStart);
  EXPECT_EQ(lastTip(), "兵临城下暂未开启!");

  // A fight costs 10 here, so 9 is refused by the client and no request goes out, while 10 is
  // enough.
  push(with<reply::BossPanel, money>(9));
  shot("boss-paid");
  tap(kStart);
  EXPECT_EQ(lastTip(), "主公,元宝数量不足!");
  EXPECT_EQ(sent<request::StartBossFight>(), 0U);

  push(with<reply::BossPanel, money>(10));
  for (const int answer : {1, 2, 99}) {
    server().zone().on<request::StartBossFight>(
        [=](Session& s) { s.reply(with<reply::BossFight, boss_i_couldbegin>(answer)); });
    tap(kStart);
    // Each refusal must free the screen, or the next tap on start would be lost.
    EXPECT_FALSE(game().busy()) << answer;
  }
  EXPECT_EQ(lastTip(), "元宝不足!");
  EXPECT_EQ(sent<request::BossLobby>(), 2U);
}

TEST_F(Boss, OnlyTheAwaitedReplyAllowsAnotherStart) {
  startOn("BossView");
  server().zone().silence<request::StartBossFight>();
  tap(kStart);
  game().wait(6);
  // A different reply arrives while the start is awaited. It must not end the waiting, which would
  // let a second start go out. The polling for hit points goes on meanwhile.
  push(reply::BossPanel{});
  EXPECT_GE(sent<request::BossHitPoints>(), 2U);
  EXPECT_TRUE(game().busy());
}

TEST_F(Boss, OfAnEarlierVisitOnlyTheResultIsShown) {
  start();
  // These arrive before the screen is open, as if left from an earlier visit. The fight, shop and
  // exchange must have no effect; the record alone is shown.
  push(reply::BossFight{});
  push(reply::MeritShop{});
  push(reply::MeritExchange{});
  push(reply::BossRecord{});
  startOn("BossView");
  game().wait(2);
  EXPECT_TRUE(shows("黄巾军整军撤退!"));
  EXPECT_FALSE(shows("Thing/ball.png"));
  EXPECT_EQ(lastTip(), "");
}

TEST_F(Boss, TheEndOfTheEventStopsAFightThatIsAboutToBegin) {
  using namespace state;
  startOn("BossView");
  const auto record =
      with<reply::BossRecord, boss_g_nick, boss_g_res_id2, boss_g_number>("路人"_gb, core::item::kDecree, 3);
  const std::string message = "路人最终击退敌军,获得" + core::Good(core::item::kDecree).name() + "X3!";

  tap(kStart);  // the button is still flashing
  // The end comes before the fight has begun, so no field may open even after the button's
  // flashing.
  push(record);
  game().wait(2);
  EXPECT_FALSE(shows("Thing/ball.png"));
  tap("Button/queding2.png");

  fight();  // the scroll is still unrolling
  push(record);
  tap("Button/queding2.png");  // it lies under the field
  // The tap on the covered button did nothing: the scroll unrolls to its last picture, then the
  // field closes and the message is still there to be confirmed.
  waitFor("juanzhou:16");
  waitUntil([&] { return !game().peek().shows("Thing/ball.png"); });
  EXPECT_TRUE(shows(message));
  tap("Button/queding2.png");

  fight();
  game().wait(1.2);
  EXPECT_FALSE(shows("juanzhou:16")) << "the last fight must not decide this one";
}

TEST_F(Boss, MeritBuysItemsAndGenerals) {
  startOn("BossView");
  tap(kExchange);
  shot("boss-exchange");
  const int pills = server().lord().count(core::item::kLargeStaminaPill);
  tap(kSecondOffer);
  shot("boss-confirm");
  tap("Button/queding.png");
  EXPECT_EQ(server().lord().count(core::item::kLargeStaminaPill), pills + 1);
  EXPECT_TRUE(shows("4800"));
  tap({240, 690});  // an empty place of the last row
  EXPECT_FALSE(shows("确定消耗"));

  tap(kGeneralsTab);
  shot("boss-generals");
  tap(kSecondOffer);
  tap("Button/queding.png");
  EXPECT_TRUE(shows("恭喜主公"));
  shot("boss-card");
  // With the general's card open, neither tabs, offers, back key nor confirmation may reach the
  // lists below. Two requests in all, one for each list, prove it.
  tap({280, 216});
  tap(kSecondOffer);
  back();
  tap("Button/queding.png");
  tap({240, 160});
  EXPECT_EQ(sent<request::MeritOffers>(), 2U) << "the lists lie still under the card";
  EXPECT_FALSE(shows("确定消耗"));

  tap(kSecondOffer);
  tap("Button/queding.png");
  EXPECT_EQ(lastTip(), "主公!您的战功不足!");
  // Raises only the client's figure. The client now lets the purchase pass, and the server, which
  // knows the true merit, refuses it with a different text.
  state::boss_d_zhan_g = 3000;
  tap(kSecondOffer);
  tap("Button/queding.png");
  EXPECT_EQ(lastTip(), "战功不足!请刷新页面");

  tap(kCorner);
  EXPECT_TRUE(shows("Thing/boss_paiming.png"));
  back();
  EXPECT_EQ(screen(), "MainView");
}

TEST_F(Boss, TheExchangeCannotBeClosedBeforeItHasOpened) {
  startOn("BossView");
  server().zone().silence<request::MeritOffers>();
  // The exchange is awaited but not open yet. Closing now must not make the screen forget it, so
  // the late reply still opens it.
  tap(kExchange);
  tap(kCorner);
  back();
  push(reply::MeritShop{});
  EXPECT_TRUE(shows("Title/zhangongduihuan.png"));
}

}  // namespace
