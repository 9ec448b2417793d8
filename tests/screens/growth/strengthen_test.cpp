/*
 * Strengthens generals and equipment in three ways: experience, loyalty (spirit for equipment) and
 * stars. For the first two a panel opens where items are counted with plus and minus; accepting
 * puts the choice on the bar, and sending asks the server. Stars need no panel. state::Streng
 * names the unit and must be set before the screen opens, which startWith() does; units reached
 * from the bag or the army are chosen by tapping. References to server units let a test read the
 * result directly.
 */
#include <fmt/core.h>

#include "core/protocol/replies/growth.h"
#include "core/protocol/requests/growth.h"
#include "core/rules/growth.h"
#include "core/send.h"
#include "practice_server/zone.h"
#include "support/journey.h"

namespace {

using core::Grade;
using engine::Point;
using testing::ElementsAre;
namespace item = core::item;

constexpr Point kExperience{438, 210};
constexpr Point kLoyalty{438, 308};
constexpr Point kStars{438, 405};
constexpr Point kBar{240, 523};
constexpr Point kSend{110, 681};
constexpr Point kReturn{370, 681};
constexpr Point kCloseMark{451, 107};
constexpr std::string_view kAccept = "Button/queding.png";
constexpr std::string_view kCancel = "Button/fanhui.png";

// Rows count from 0 at the top of the panel: row 3 is at y 574.
constexpr Point plus(int row) { return {410, 238 + 112 * row}; }
constexpr Point minus(int row) { return {285, 238 + 112 * row}; }

class Strengthening : public Journey {
 protected:
  practice::Lord& lord() { return server().lord(); }

  // A fresh unit that the veteran did not have.
  practice::Unit& startWith(practice::Wanted wanted) {
    start();
    int32_t id = 0;
    while (id == 0 || lord().army.find(id)) id = lord().world.draw(wanted);
    state::Streng = id;
    return lord().army.add(id);
  }

  void stock(int32_t id, int count) {
    // Empties the stock first, so the result is exactly count whatever the lord owned.
    lord().spend({id, lord().count(id)});
    lord().give({id, count});
  }

  void send() {
    tap(kSend);
    game().wait(1);
  }

  int countOf(std::string_view picture) {
    return static_cast<int>(std::ranges::count(game().peek().pictures, picture, &drive::Seen::what));
  }
};

TEST_F(Strengthening, AGeneralGainsExperienceLoyaltyAndAStar) {
  practice::Unit& general = startWith(practice::generals(Grade::Famous));
  general.loyalty = 95;
  // Four items at 300 food each use up exactly 1200.
  lord().food = 1200;
  // The star soul of this very general; its id is the general's shifted by a fixed offset.
  lord().give({general.id + core::kSoulOffset});
  startOn("StrengthenView");
  shot("general");

  tap(kExperience);
  for (const int row : {0, 0, 0, 1}) tap(plus(row));
  shot("experience-panel");
  tap(kAccept);
  EXPECT_TRUE(shows("经验 3\n本次可提升：经验 2860 ~ 3650\n消耗军粮：1200"));
  shot("experience-chosen");
  send();
  EXPECT_GT(general.level, 19);
  EXPECT_EQ(lord().food, 0);
  EXPECT_TRUE(shows(fmt::format("经验提升: {}", state::s_exp_up)));
  EXPECT_TRUE(shows(fmt::format("{}-{}", state::s_he_amin, state::s_he_amax)));
  tap(kSend);
  EXPECT_EQ(lastTip(), "请选择强化道具进行强化!") << "the reply has cleared the choice";

  tap(kLoyalty);
  tap(plus(3));
  shot("loyalty-panel");
  tap(kAccept);
  // The items offer 20, but loyalty stops at 100, so 95 gains 5.
  EXPECT_TRUE(shows("忠诚 20\n结果预览：忠诚 95 -> 100"));
  send();
  EXPECT_TRUE(shows("忠诚提升至: 100"));
  tap(kBar);
  EXPECT_EQ(lastTip(), "已提升至最大值!");

  tap(kStars);
  EXPECT_TRUE(shows("星魂X1(现有1个)\n或星魂石X30(现有120个)\n五星时可随机领悟技能"));
  send();
  shot("star");
  EXPECT_EQ(countOf("Thing/star_y.png"), 1);
  // The general's own soul is spent first; the 120 stones stay untouched.
  EXPECT_TRUE(shows("星魂X1(现有0个)\n或星魂石X30(现有120个)"));
}

TEST_F(Strengthening, EquipmentFromTheBagIsRaisedAndReturnsToTheSameList) {
  startOn("UserBagView");
  tap({365, 483});
  tap("Button/fangju1.png");
  practice::Unit& armour = *lord().army.find(state::bag_id[1]);
  // Resets the other fields to their defaults, so that levels and skill start fresh. The fourth
  // star leaves one to go, and the fifth brings a skill.
  armour = {.id = armour.id, .stars = 4};
  tap({375, 402});
  waitFor("Title/tishengzhuangbei.png");

  tap(kExperience);
  tap(plus(1));
  tap(kAccept);
  send();
  EXPECT_GT(armour.level, 1);
  tap(kLoyalty);
  for (const int row : {0, 1, 2}) tap(plus(row));
  tap(kAccept);
  send();
  EXPECT_TRUE(shows("灵性提升至: 17"));
  tap(kStars);
  send();
  shot("equipment");
  EXPECT_EQ(countOf("Thing/star_r.png"), 5);
  EXPECT_THAT(armour.skill, testing::AnyOf(37, 38, 39));
  EXPECT_TRUE(shows(core::Skill(armour.skill).name() + " --> ???"));

  tap(kReturn);
  waitFor("UserBagView");
  EXPECT_TRUE(shows("Button/fangju2.png"));
  EXPECT_TRUE(shows(core::Good(armour.id).name()));
  // The last two entries of Bag_Str must be back at zero after the return.
  EXPECT_THAT(std::span(state::Bag_Str).last(2), ElementsAre(0, 0));
}

TEST_F(Strengthening, ItReturnsToTheArmySlotEvenFromAnOpenPanel) {
  startOn("ArmyView");
  const core::Good third(lord().army.seats[2].general);
  tap(third.smallPicture());
  tap(third.largePicture());
  tap({91, 671});
  waitFor("Title/tishengjiangling.png");
  tap(kLoyalty);
  // Leaves the screen at once; it does not merely close the panel.
  back();
  waitFor("ArmyView");
  EXPECT_TRUE(shows(third.largePicture()));
  EXPECT_EQ(state::StrengTag, -1);
}

TEST_F(Strengthening, AHeldMarkRepeatsWithinWhatIsOwnedAndAChoiceWaitsOnTheBar) {
  startWith(practice::generals());
  stock(item::kSilk, 5);
  stock(item::kJade, 0);
  startOn("StrengthenView");
  const auto accepted = [this](int gain) {
    tap(kAccept);
    EXPECT_TRUE(shows(fmt::format("本次可提升:忠诚 {}\n", gain)));
    tap(kBar);
  };

  tap(kLoyalty);
  // Neither tap may count: row 1 has no stock, and row 0 is already at zero. Accepting then finds
  // no choice.
  tap(plus(1));
  tap(minus(0));
  tap(kAccept);
  EXPECT_EQ(lastTip(), "请选择强化道具进行强化!");
  // Holding would go on adding, but the 5 owned are the limit: 5 times 2 loyalty is 10.
  game().press(plus(0));
  game().wait(2);
  game().release(plus(0));
  accepted(10);

  game().press(minus(0));
  // Sliding off the mark ends the repeat, so one item is taken back instead of several: 4 times 2
  // is 8.
  game().move(minus(0) - Point{41, 0});
  game().wait(1);
  game().release(minus(0));
  accepted(8);

  // Closes the panel, not the screen, and leaves nothing to send.
  tap(kCloseMark);
  EXPECT_EQ(screen(), "StrengthenView");
  EXPECT_TRUE(shows("Thing/qianghua1.png"));
  tap(kSend);
  EXPECT_THAT(server().received<request::RaiseLoyalty>(), testing::IsEmpty());
}

TEST_F(Strengthening, RefusalsSayWhyAndSendNothing) {
  practice::Unit& general = startWith(practice::generals(Grade::Fine));
  // One item costs 300 food, so 299 is just too little.
  lord().food = 299;
  stock(item::kStarSoulStone, 19);
  startOn("StrengthenView");
  tap(kBar);
  EXPECT_EQ(lastTip(), "请先选择右上方提升类型!");
  tap(kExperience);
  tap(plus(0));
  tap(kAccept);
  tap(kSend);
  EXPECT_EQ(lastTip(), "军粮不足!");
  tap(kStars);
  EXPECT_TRUE(shows("Thing/qianghua4.png"));
  tap(kSend);
  EXPECT_EQ(lastTip(), "不满足条件!");
  EXPECT_THAT(server().received<request::RaiseGeneralLevel>(), testing::IsEmpty());
  EXPECT_THAT(server().received<request::StarUpGeneral>(), testing::IsEmpty());

  general.level = core::kTopLevel;
  startOn("StrengthenView");
  tap(kExperience);
  EXPECT_EQ(lastTip(), "已提升至满级!");
  // The cancel button belongs to the panel, so its absence means that no panel opened.
  EXPECT_FALSE(shows(kCancel));
}

TEST_F(Strengthening, ItWaitsForTheStarReplyAndShowsAsManyAsThatSays) {
  startWith(practice::generals(Grade::Common)).stars = 2;
  startOn("StrengthenView");
  server().zone().silence<request::StarUpGeneral>();
  tap(kStars);
  send();
  // With the first request unanswered, this tap and the one on loyalty must do nothing.
  send();
  tap(kLoyalty);
  EXPECT_FALSE(shows(kCancel));
  EXPECT_EQ(server().received<request::StarUpGeneral>().size(), 1U);

  // The reply says 0 although the unit had 2 stars: the screen follows the reply, and the reply
  // also ends the wait.
  server().pushBody(practice::with<reply::StarUpGeneral, state::s_slv>(0).body());
  settle();
  EXPECT_EQ(countOf("Thing/star_y.png"), 0);
  EXPECT_FALSE(shows("loading:1"));
}

TEST_F(Strengthening, TheTeachingFeedsOneLargeItemAndLeadsToWar) {
  using Stage = request::TeachingProgress::Stage;
  start({.account = "new", .signed_in = true});
  // Brings the new lord's teaching to the stage this screen expects, in order, before the client's
  // own step is set.
  for (const Stage stage : {Stage::FirstOrder, Stage::GeneralPlaced, Stage::ThirdOrder}) {
    core::send(request::TeachingProgress{stage});
  }
  settle();
  const practice::Army& army = server().lord("new").army;
  state::Streng = army.leader();
  state::isteach = true;
  state::newplayer_teach_step = 15;
  startOn("StrengthenView");
  EXPECT_TRUE(shows("74-74"));

  // At each step the wrong touches come first and must leave the step alone; then the one expected
  // touch moves it on. The comparison uses step before its increment, so the five rounds check 15
  // to 19 and the last tap leads to 20.
  for (int step = 15; const Point next : {kExperience, kBar, plus(1), Point{110, 576}, kSend}) {
    for (const Point other : {kReturn, kCloseMark, Point{370, 576}, Point{55, 760}}) tap(other);
    back();
    EXPECT_EQ(state::newplayer_teach_step, step++);
    shot(fmt::format("teaching-{}", step - 1));
    tap(next);
  }
  game().wait(2);
  shot("teaching-20");
  EXPECT_TRUE(shows("前军来报"));
  EXPECT_GT(army.unit(state::Streng).level, 1);
  tap({354, 760});
  EXPECT_EQ(screen(), "FightView");
  EXPECT_EQ(state::newplayer_teach_step, 20);
}

}  // namespace
