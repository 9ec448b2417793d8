/*
 * Plays the ranking screen and what it leads to: a lord's card, and from there the two camps of
 * his army. Tests change the practice world, amend a reply on its way out or push a whole body,
 * then check both the picture and the requests. The order of the army places asked for shows which
 * taps reached the server and which were refused or answered by the client itself.
 */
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

  // A reference into the server's world: a change made through it shows in the armies sent from
  // then on.
  practice::Army& strongest() { return server().world().named("天下归心"_gb)->army; }
};

// Values and names as long as the fields allow were cut at the panel's edge, or ran out of their pill.
TEST_F(Rankings, FitTheLongestValuesAndNamesToTheirPills) {
  constexpr int kMost = 2147483647;
  startOn("RankView");
  reply::Ranking extremes;
  for (int row = 0; row < 3; ++row) {
    extremes.set<state::rank_name>(row, core::Gb::fromBytes(std::string(12, 'W')));
    extremes.set<state::rank_data>(row, row == 1 ? -kMost : kMost);
  }
  extremes.set<state::rank_mypos>(-kMost);
  extremes.set<state::rank_mydata>(-kMost);
  core::wire::Bytes body = extremes.body();
  const std::string twelve(12, 'W');
  // Each match has the byte behind its twelve letters overwritten with a thirteenth, and the
  // search goes on after that byte. Starting any earlier would find the same run again from its
  // second letter.
  for (auto at = body.begin();
       (at = std::search(at, body.end(), twelve.begin(), twelve.end())) != body.end();)
    at = std::next(at, 12), *at++ = 'W';  // full fields

  // The same body is pushed under both tabs. The empty name means no tap, because the first tab is
  // already open.
  for (const char* tab : {"", "Button/zhanli2.png"}) {  // the level's tab, lit at first, then power's
    if (*tab) tap(tab);
    server().pushBody(body);
    settle();
    shot(*tab ? "rankings-extremes-power" : "rankings-extremes");
    const drive::Sight sight = game().peek();
    int pills = 0;
    for (const drive::Seen& strip : sight.pictures) {
      if (strip.what != "Thing/tag_35664.png" && strip.what != "Thing/tag2_35664.png") continue;
      ++pills;
      // The pill within the strip's picture.
      const float pill_left = strip.whole.origin.x + 178;
      const float pill_right = strip.whole.origin.x + 343;
      for (const drive::Seen& text : sight.texts) {
        if (!strip.whole.contains(text.at) || text.what.empty()) continue;
        SCOPED_TRACE(text.what + " on " + tab);
        // Text made of digits and minus signs alone is a value and must lie within the pill; other
        // text is a name and must end before it. An empty text would pass for a value, which is
        // why it is skipped above.
        const bool value = text.what.find_first_not_of("-0123456789") == std::string::npos;
        if (value) {
          EXPECT_GE(text.box.origin.x, pill_left);
          EXPECT_LE(text.box.far().x, pill_right);
        } else {
          EXPECT_LE(text.box.far().x, pill_left);
        }
      }
    }
    // Without this, a screen with no strips at all would pass the loop unchecked.
    EXPECT_GE(pills, 4);
    EXPECT_EQ(std::ranges::count(sight.texts, std::string(13, 'W'), &drive::Seen::what), 3);
    // The lord's own place stays inside its frame.
    int places = 0;
    // The same number also stands as a value in the second row and in the lord's own, so the place
    // is told apart by lying within the frame.
    for (const drive::Seen& frame : sight.pictures) {
      for (const drive::Seen& place : sight.texts) {
        if (frame.what != "Thing/rank_frame2.png" || place.what != std::to_string(-kMost) ||
            !frame.whole.contains(place.at))
          continue;
        ++places;
        EXPECT_GE(place.box.origin.x, frame.whole.origin.x);
        EXPECT_LE(place.box.far().x, frame.whole.far().x);
      }
    }
    EXPECT_EQ(places, 1);
  }
}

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
  // The first view asks for 0. Seat 0 is already shown and its deputy is missing, so neither asks.
  // The defence camp asks for 20, its seat 3 for 20 + 3 * 4 = 32, and deputy 1 of that seat for 32
  // + 2 = 34. The second view asks for 0 again, and the camp already open adds nothing.
  EXPECT_THAT(placesAsked(), ElementsAre(0, 20, 32, 34, 0));
}

TEST_F(Rankings, RefuseEmptyPlacesAndSurviveAChangedArmy) {
  start();
  // Empties the last seat of the attack camp and all five of the defence camp, so both taps below
  // are refused without a request.
  std::fill(strongest().seats.begin() + 4, strongest().seats.end(), practice::Seat{});
  startOn("RankView");
  viewArmyOf("天下归心");
  tap(seat(4));
  EXPECT_EQ(lastTip(), "该位置无可查看将领");
  tap(kDefenceCamp);
  EXPECT_EQ(lastTip(), "该页无可查看将领");
  EXPECT_THAT(placesAsked(), ElementsAre(0));

  const std::string first = core::Good(strongest().seats[0].general).largePicture();
  // The client still holds the old army, so it does ask for seat 1. The answer finds nobody there,
  // and the general already on show must stay.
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
  // find() wants the exact name, so the "100+" seen above does not satisfy it.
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
