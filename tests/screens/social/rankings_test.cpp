#include "core/protocol/replies/social.h"
#include "core/protocol/requests/social.h"
#include "practice_server/zone.h"
#include "support/journey.h"

namespace {

using namespace core::literals;
using testing::ElementsAre;
using Type = request::Ranking::Type;

constexpr engine::Point kAttackCamp{79, 110};
constexpr engine::Point kDefenceCamp{240, 110};
constexpr engine::Point kCloseCorner{451, 67};
constexpr engine::Point seat(int index) { return {55 + 92 * index, 192}; }
constexpr engine::Point deputy(int index) { return {55 + 92 * index, 326}; }

class Rankings : public Journey {
 protected:
  void viewArmyOf(std::string_view name) {
    tap(name);
    tap("Button/xiangqing.png");
  }

  std::vector<int> placesAsked() {
    std::vector<int> places;
    for (const auto& asked : server().received<request::LordArmy>()) places.push_back(asked.place);
    return places;
  }

  practice::Army& strongest() { return server().world().named("天下归心"_gb)->army; }
};

TEST_F(Rankings, LeadThroughACardToBothCampsOfAnArmyAndBack) {
  startOn("RankView");
  shot("rankings");
  tap("天下归心");
  EXPECT_TRUE(shows("排行:"));
  shot("rankings-card");
  tap(kCloseCorner);
  tap("Button/xiangqing.png");
  EXPECT_TRUE(shows(core::Good(strongest().seats[0].general).largePicture()));
  shot("army");

  tap(seat(0));
  tap(deputy(2));
  EXPECT_EQ(lastTip(), "无可查看副将");
  tap(kDefenceCamp);
  tap(seat(3));
  tap(deputy(1));
  EXPECT_TRUE(shows(core::Good(strongest().seats[8].deputies[1]).largePicture()));
  shot("army-deputy");
  tap("Button/chakanliang.png");

  // The tabs work again, and the next army does not open on the deputy.
  tap("Button/zhanli2.png");
  EXPECT_EQ(server().received<request::Ranking>().back().type, Type::Power);
  shot("rankings-power");
  viewArmyOf("天下归心");
  EXPECT_TRUE(shows(core::Good(strongest().seats[0].general).largePicture()));
  tap(kAttackCamp);
  EXPECT_THAT(placesAsked(), ElementsAre(0, 20, 32, 34, 0));
}

TEST_F(Rankings, RefuseEmptyPlacesAndSurviveAChangedArmy) {
  start();
  std::fill(strongest().seats.begin() + 4, strongest().seats.end(), practice::Seat{});
  startOn("RankView");
  viewArmyOf("天下归心");
  tap(seat(4));
  EXPECT_EQ(lastTip(), "该位置无可查看将领");
  tap(kDefenceCamp);
  EXPECT_EQ(lastTip(), "该页无可查看将领");
  EXPECT_THAT(placesAsked(), ElementsAre(0));

  const std::string first = core::Good(strongest().seats[0].general).largePicture();
  strongest().seats = {};
  tap(seat(1));
  EXPECT_EQ(lastTip(), "对方已经更改了军队配置,请点击主将查看!");
  EXPECT_TRUE(shows(first));
  tap("Button/chakanliang.png");

  // With nobody to show, there would be no close button.
  viewArmyOf("天下归心");
  EXPECT_FALSE(shows("的军队"));
  tap(kCloseCorner);
  EXPECT_EQ(screen(), "MainView");
}

TEST_F(Rankings, ShowNoDetailsOfAnEmptySeat) {
  start();
  server().zone().amend<reply::PlayerArmy>(
      [](practice::Session&, reply::PlayerArmy& army) { army.set<state::friendc_hero_idm>(0, 0); });
  startOn("RankView");
  viewArmyOf("天下归心");
  shot("army-empty");
  EXPECT_TRUE(shows("该位置未上阵武将"));
  EXPECT_FALSE(shows("Thing/5d.png"));
  tap(deputy(0));
  EXPECT_EQ(lastTip(), "无可查看副将");
}

TEST_F(Rankings, IgnoreTheOwnRowAndEmptyOnesAndCountToAHundred) {
  start();
  server().zone().amend<reply::Ranking>(
      [](practice::Session&, reply::Ranking& ranking) { ranking.set<state::rank_mypos>(101); });
  startOn("RankView");
  EXPECT_TRUE(shows("100+"));
  tap({200, 180 + 68 * 3 + 34});
  for (int i = 0; i < 3; ++i) drag({240, 620}, {240, 200});
  EXPECT_TRUE(game().peek().find("100"));
  shot("rankings-end");
  tap({200, 600});
  EXPECT_THAT(server().received<request::LordCard>(), testing::IsEmpty());
}

TEST_F(Rankings, HaveFiveTabsOnTheSingleZoneChannel) {
  start({.signed_in = true, .channel = 20});
  startOn("RankView");
  tap({173, 144});
  const auto asked = server().received<request::Ranking>();
  ASSERT_EQ(asked.size(), 2U);
  EXPECT_EQ(asked[0].type, Type::Power);
  EXPECT_EQ(asked[1].type, Type::Troops);
}

}  // namespace
