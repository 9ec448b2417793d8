/*
 * Walks a lord through the territory war: joining a side, supplying it and being turned away.
 * goOut() opens the map, a tap on a territory opens its panel, and expectTip() compares the tip
 * that follows a tap. The rounds depend on the server's clock, so tests call advance() to pass
 * from registration to supply.
 */
#include "core/protocol/replies/events.h"
#include "core/protocol/requests/entry.h"
#include "core/protocol/requests/events.h"
#include "core/send.h"
#include "practice_server/world/lord.h"
#include "support/journey.h"

namespace {

using engine::Point;
using namespace std::chrono_literals;

constexpr Point kNorth{400, 90};
constexpr Point kCrowded{380, 430};
constexpr Point kEvening{380, 400};  // on the east page
constexpr Point kJoinDefenders{108, 232};
constexpr Point kJoinAttackers{372, 232};
constexpr Point kSupplyDefenders{108, 386};
constexpr Point kSupplyAttackers{372, 386};

class TerritoryWar : public Journey {
 protected:
  void goOut() {
    core::send(request::GoOut{request::GoOut::Truce::GiveUp});
    waitFor("ManorFightView");
  }

  void expectTip(Point at, std::string_view tip) {
    tap(at);
    EXPECT_EQ(lastTip(), tip);
  }
};

TEST_F(TerritoryWar, JoinsASideSuppliesItToTheLimitAndTakesTheTerritory) {
  start({.signed_in = true, .channel = 3});
  practice::Lord& lord = server().lord();
  goOut();
  // A drag of 25 to the left turns the page without opening the territory under the finger; the
  // check for no Territory request below covers this too.
  drag(kNorth, kNorth - Point{25, 0});
  shot("territory-east");
  expectTip({380, 90}, "主公，当前领地暂未开启！");
  expectTip({122, 290}, "主公，当前为领地整备状态，不可参战！");
  expectTip({170, 650}, "主公,领地争夺战正在进行中！");
  tap({25, 775});
  EXPECT_THAT(server().received<request::Territory>(), testing::IsEmpty());

  tap(kNorth);
  expectTip(kJoinAttackers, "参战成功!");
  expectTip(kJoinDefenders, "主公，我军已参加本轮领地争夺战，不可重复参战！");
  // Supplies are not taken during registration, and the client sends nothing.
  tap(kSupplyAttackers);
  EXPECT_THAT(server().received<request::SupplyTerritorySide>(), testing::IsEmpty());
  game().wait(3);
  shot("territory-registration");
  back();
  EXPECT_TRUE(shows("zhanchang:4"));
  shot("territory-west");

  server().advance(61s);
  // Enough for ten supplies but not for an eleventh.
  lord.food = 5000;
  tap(kNorth);
  expectTip(kSupplyDefenders, "主公，这是敌方补给处！我军誓死不为叛军！");
  for (int i = 0; i < 10; ++i) {
    expectTip(kSupplyAttackers, "补给成功!");
    if (i == 3) shot("territory-supply");
  }
  EXPECT_TRUE(shows("10/10"));
  expectTip(kSupplyAttackers, "主公,军粮不足,无法补给！");
  // Food is checked before the limit, so the client's food must be refilled to reach the second
  // refusal. Neither refusal sends a request, and the count stays at 10.
  state::food = 500;
  expectTip(kSupplyAttackers, "主公，本次可补给次数已达上限！");
  EXPECT_EQ(server().received<request::SupplyTerritorySide>().size(), 10U);

  tap("Button/thing_cityX2.png");
  tap("Button/bt_back.png");
  server().advance(6min);
  goOut();
  EXPECT_TRUE(shows("云中老将"));
}

TEST_F(TerritoryWar, AFullSideLeavesTheOtherOpen) {
  start();
  goOut();
  tap(kCrowded);
  // A refused attempt does not bind the lord, who can still join the other side.
  expectTip(kJoinAttackers, "该方当前参战人数已满!");
  expectTip(kJoinDefenders, "参战成功!");
}

TEST_F(TerritoryWar, TheEveningRoundHasItsOwnHours) {
  start();
  goOut();
  tap({455, 775});
  tap(kEvening);
  EXPECT_TRUE(shows("报名中(19:00 -- 21:00)"));
  expectTip(kJoinDefenders, "参战成功!");
  tap("Button/thing_cityX2.png");
  server().advance(61s);
  tap(kEvening);
  EXPECT_TRUE(shows("补给中(21:00 -- 22:00)"));
  expectTip(kSupplyDefenders, "补给成功!");
}

TEST_F(TerritoryWar, TurnsAwayLordsWhoAreNotReady) {
  start();
  server().lord().daysToMainCity = 3;
  goOut();
  expectTip(kNorth, "进入主城后开启！");
  EXPECT_FALSE(shows("Thing/star_"));

  tap("Button/bt_back.png");
  server().lord().daysToMainCity = 0;
  goOut();
  tap(kNorth);
  // One level short, set in the client's state while the server's lord keeps his own.
  state::level = 49;
  expectTip(kJoinDefenders, "主公，我军等级不足！达到50级后方可参加领地争夺战！");
}

}  // namespace
