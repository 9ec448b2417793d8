/*
 * Plays the formation screen, where generals, deputies, equipment and posts are assigned, and
 * compares the view with the practice server's army and the shared state:: values. Formation tests
 * start the game first and open the screen themselves, so that state which decides the opening
 * slot can be set in between. Some tests tap and let the server answer; others push replies nobody
 * asked for, to see what the screen redraws or refuses to open. FormationTeaching walks a new
 * account through the guided steps, where one right tap moves the step counter on by one.
 */
#include "core/protocol/replies/army.h"
#include "core/protocol/requests/army.h"
#include "core/rules/posts.h"
#include "core/rules/teaching.h"
#include "core/rules/units.h"
#include "core/state/handover.h"
#include "engine/label.h"
#include "practice_server/session.h"
#include "practice_server/zone.h"
#include "screens/army/formation/board.h"
#include "support/journey.h"

namespace {

using engine::Point;
using screens::army::Board;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Point kDefenceCamp{240, 110};
constexpr Point kPortrait{140, 570};
// The button of a place that can't be used yet. What it does depends on the reason: it opens the
// backpack, the strengthening screen or the tasks.
constexpr Point kRemedy{240, 670};
constexpr Point kHubTab{55, 760};
constexpr std::string_view kClose = "Button/thing_x.png";
constexpr std::string_view kBackpack = "Title/beibao.png";
constexpr std::string_view kConfer = "Button/fengguan2.png";

// Slots and deputies count from zero and stand 92 apart, so slot(2) is {239, 192}.
constexpr Point slot(int column) { return {55 + 92 * column, 192}; }
constexpr Point deputy(int seat) { return {55 + 92 * seat, 326}; }
constexpr Point equipment(int place) { return {428, 426 + 108 * place}; }
// Serves the backpack and, in inUseInTheBag, the bag as well.
constexpr Point tab(int n) { return {74 + 102 * n, 140}; }
constexpr Point pictureOf(int row) { return {98, 290 + 112 * row}; }
constexpr Point buttonOf(int row) { return {375, 290 + 112 * row}; }

class Formation : public Journey {
 protected:
  // Doesn't open the army screen, so a test can still set state::choosehero before open().
  void SetUp() override { start(); }
  void open() {
    startOn("ArmyView");
    // Drops the requests made by opening, so that later checks see just those caused by the test's
    // own steps.
    server().clearRequests();
  }

  practice::Army& army() { return server().lord().army; }
  std::string nameOf(int32_t id) { return core::Good(id).name(); }

  // Whether the bag, opened from here, marks that general or piece of equipment as in use.
  bool inUseInTheBag(int32_t id) {
    const core::Good good(id);
    // Leaves the army screen for the bag, so tests call this at their end.
    startOn("UserBagView");
    tap({365, good.isGeneral() ? 340 : 483});
    tap(tab(good.subKind() - 1));
    tap({215, 204});
    game().type(good.name());
    tap("Button/search_nor.png");
    // bag_id and bag_yorn run in parallel: the index of the id gives its mark. Both the mark and
    // the picture must say that it is in use.
    return state::bag_yorn.at(std::ranges::find(state::bag_id, id) - state::bag_id.begin()) != 0 &&
           game().peek().shows(good.isGeneral() ? "Thing/yishangzhen.png" : "Thing/yizhuangbei.png");
  }

  void push(const auto& reply) {
    server().pushBody(reply.body());
    settle();
  }
};

TEST_F(Formation, SelectsSlotsDeputiesAndCampsAndAsksOnlyForAChange) {
  open();
  // A copy, so the expectations keep the seating from before the taps.
  const auto seats = army().seats;
  EXPECT_TRUE(shows(core::Good(seats[0].general).largePicture()));
  EXPECT_TRUE(shows(nameOf(seats[0].equipment[1])));
  shot("formation");
  // Just one of these taps asks the server, the first on deputy(1). Slot 0 is already chosen, and
  // repeating the deputy changes nothing.
  for (const Point at : {slot(0), deputy(1), deputy(1), Point{300, 326}, Point{160, 110}}) tap(at);
  EXPECT_TRUE(shows(core::Good(seats[0].deputies[1]).largePicture()));
  // x 101 lies midway between slot(0) at 55 and slot(1) at 147 and counts for slot(1). The second
  // tap on the defence camp asks nothing.
  for (const Point at : {slot(0), Point{101, 192}, kDefenceCamp, kDefenceCamp, slot(2)}) tap(at);
  // The second field joins camp and slot, both from one: 11 is the first attack slot, 23 the third
  // defence slot. The third is 0 for the general, else the deputy's seat from one, so deputy(1)
  // gives 2. A slot without a general sends 0 as its id.
  EXPECT_THAT(server().received<request::ArmySeat>(),
              ElementsAre(FieldsAre(seats[0].deputies[1], 11, 2), FieldsAre(seats[0].general, 11, 0),
                          FieldsAre(seats[1].general, 12, 0), FieldsAre(seats[5].general, 21, 0),
                          FieldsAre(0, 23, 0)));

  EXPECT_TRUE(shows("等级达到150级时开启!"));
  EXPECT_TRUE(shows("Button/zuorenwu.png"));
  shot("formation-locked");
  tap(kPortrait);
  EXPECT_FALSE(shows(kClose));
  tap(deputy(0));
  EXPECT_EQ(lastTip(), "无可查看副将");
  back();
  EXPECT_EQ(screen(), "MainView");
  // Leaving the screen puts the chosen slot back to the first.
  EXPECT_EQ(state::choosehero, 0);
}

TEST_F(Formation, TheDefenceCampOpensAtLevelTwenty) {
  open();
  // Changed with the screen already open: the level counts at the moment of the tap, and a refusal
  // sends no request.
  state::level = 19;
  tap(kDefenceCamp);
  EXPECT_EQ(lastTip(), "防守阵营20级开启!");
  EXPECT_THAT(server().requestCodes(), IsEmpty());
  state::level = 20;
  tap(kDefenceCamp);
  EXPECT_TRUE(shows("Button/zhenying2.png"));
}

// The first build masks no attack slot: an empty one shows a placeholder general and the empty equipment
// slots, and only a later answer about it shows what to do.
TEST_F(Formation, FillsAnEmptyAttackSlotThatItOpensOn) {
  // Counts from zero, so 4 is the fifth attack slot, the one slot(4) reaches.
  state::choosehero = 4;
  open();
  EXPECT_FALSE(shows("将领栏为空,\n请尽快上阵将领!"));
  EXPECT_FALSE(shows("Background/army_notice.png"));
  EXPECT_FALSE(shows("Button/shangzhenjiangling.png"));
  EXPECT_TRUE(shows("Thing/5d.png"));
  EXPECT_TRUE(shows(core::Good(Board::kPlaceholderGeneral).largePicture()));
  for (const std::string_view icon : {"Handbook/wf.png", "Handbook/zq.png", "Handbook/sp.png"})
    EXPECT_TRUE(shows(icon)) << icon;
  EXPECT_EQ(std::ranges::count(game().peek().texts, "点击装备", &drive::Seen::what),
            6);  // each with its shadow
  EXPECT_EQ(state::s_he_pos_id, Board::kPlaceholderPost);
  shot("formation-first-empty");

  // Going to the neighbour and back makes the server answer about the empty slot, which replaces
  // the placeholder with the notice.
  tap(slot(3));
  tap(slot(4));
  EXPECT_TRUE(shows("将领栏为空,\n请尽快上阵将领!"));
  EXPECT_FALSE(shows("Thing/5d.png"));
  shot("formation-empty");
  tap(kRemedy);
  tap(tab(1));
  shot("formation-backpack");

  // Neither blank space nor the button under the backpack does anything.
  server().clearRequests();
  tap({200, 290});
  tap({375, 705});
  tap(kRemedy);
  EXPECT_THAT(server().requestCodes(), IsEmpty());

  // Read before the tap, because seating him closes the backpack.
  const int32_t picked = state::bag_id[1];
  tap(buttonOf(1));
  EXPECT_FALSE(shows(kBackpack));
  EXPECT_TRUE(shows(core::Good(picked).largePicture()));
  EXPECT_EQ(army().seats[4].general, picked);
  EXPECT_TRUE(inUseInTheBag(picked));
}

TEST_F(Formation, SeatsADeputyFromHisCard) {
  open();
  tap(deputy(2));
  tap(kRemedy);
  const int32_t picked = state::bag_id[0];
  tap(pictureOf(0));
  // Leaving the card returns to the backpack without seating anyone; the second visit does the
  // placing.
  tap("Button/fanhui2.png");
  tap(pictureOf(0));
  EXPECT_TRUE(shows(core::Good(picked).description()));
  tap("Button/shangzhen.png");
  // deputy(2) is sent as 3, since 0 stands for the general himself.
  EXPECT_THAT(server().received<request::PlaceGeneral>(), ElementsAre(FieldsAre(picked, 11, 3)));
  EXPECT_EQ(army().seats[0].deputies[2], picked);
  EXPECT_FALSE(shows(kClose));

  tap(slot(1));
  tap(deputy(1));
  // Here the seat is shut by the main general's loyalty, so the remedy button hands that general
  // over to strengthening.
  EXPECT_TRUE(shows("副将无法上阵,\n主将忠诚达到100时开启!"));
  shot("formation-deputy");
  tap(kRemedy);
  EXPECT_EQ(screen(), "StrengthenView");
  EXPECT_EQ(state::Streng, army().seats[1].general);
  back();
  EXPECT_EQ(screen(), "ArmyView");
  // Coming back must show the second slot, from which the screen was left, and not the first.
  EXPECT_TRUE(shows(core::Good(army().seats[1].general).largePicture()));
  EXPECT_TRUE(inUseInTheBag(picked));
}

TEST_F(Formation, ALockedDefenceSlotLeadsToTheTasks) {
  // Numbering runs on through both camps: 0 to 4 attack, 5 to 9 defence. 7 is thus the third
  // defence slot, still locked.
  state::choosehero = 7;
  open();
  tap(kRemedy);
  EXPECT_EQ(screen(), "TaskView");
}

TEST_F(Formation, TurnsTheSkillPagesAndRestoresTheGeneralAfterLookingAtAnother) {
  open();
  const core::Good general(army().seats[0].general);
  tap(kPortrait);
  shot("formation-card");
  tap({425, 345});
  EXPECT_TRUE(shows(general.skills(core::Role::Deputy).at(0)));
  EXPECT_FALSE(shows(general.skills(core::Role::Main).at(0)));
  tap("Button/genghuan.png");
  tap(pictureOf(0));
  // Looking at another general overwrites the shared s_lv. This check makes sure the row shows a
  // different level, or the restored 50 below would prove nothing.
  EXPECT_NE(state::s_lv, 50);
  tap(kClose);
  tap(kClose);
  // Six taps lead to these three requests, in this order.
  EXPECT_THAT(server().requestCodes(), ElementsAre(51, 53, 45));
  EXPECT_EQ(state::s_lv, 50);
}

TEST_F(Formation, TakesEquipmentOffAndPutsOnOnlyItsKind) {
  open();
  // A copy, because the taps below change the seat itself.
  const practice::Seat before = army().seats[0];
  tap(equipment(0));
  shot("formation-equipment");
  tap("Button/xiexia.png");
  EXPECT_THAT(server().received<request::Unequip>(),
              ElementsAre(FieldsAre(before.general, before.equipment[0])));
  EXPECT_TRUE(shows("点击装备"));

  // The place is empty now, so the tap opens the backpack instead of the worn piece's card. Tabs
  // of another kind are refused.
  tap(equipment(0));
  tap(tab(2));
  EXPECT_EQ(lastTip(), "不能选择其他类型");
  tap(tab(1));
  tap(pictureOf(0));
  tap("Button/fanhui.png");
  const int32_t armour = state::bag_id[0];
  tap(buttonOf(0));
  EXPECT_EQ(army().seats[0].equipment[0], armour);
  EXPECT_TRUE(shows(nameOf(armour)));
  EXPECT_TRUE(shows(std::to_string(army().power())));
  EXPECT_THAT(game().history().sounds, Contains(HasSubstr("armor_huanyifu")));

  tap(equipment(2));
  tap("Button/xiexia.png");
  tap(equipment(2));
  tap(tab(0));
  tap(kClose);
  // The refused tab left no request for 2 in this list.
  EXPECT_THAT(server().received<request::SpareEquipment>(),
              ElementsAre(FieldsAre(0), FieldsAre(1), FieldsAre(3)));
  // Taking off and putting on redraw the slot from their own replies, without asking for the seat
  // again.
  EXPECT_THAT(server().received<request::ArmySeat>(), IsEmpty());
  EXPECT_TRUE(inUseInTheBag(armour));
  EXPECT_FALSE(inUseInTheBag(before.equipment[0]));
}

TEST_F(Formation, ConfersAPostAndRefusesWhatCannotBe) {
  open();
  tap(kPortrait);
  tap("Button/fengguan.png");
  // The card opens with his present post chosen, so conferring at once is refused.
  tap(kConfer);
  EXPECT_EQ(lastTip(), "不能授予原官职");
  tap("偏将军");
  EXPECT_EQ(lastTip(), "该官职尚未获取!");
  tap({70, 600});
  EXPECT_EQ(lastTip(), "上一级官职全部获取后开启");
  // After this tap no post is chosen, so conferring asks for a choice first.
  tap({370, 220});
  tap(kConfer);
  EXPECT_EQ(lastTip(), "请先选择官职");

  tap("右长史");
  // Another general already holds this post. The screen names him, and conferring still gives it
  // to the first general.
  EXPECT_TRUE(shows("已授予" + nameOf(army().seats[6].general)));
  EXPECT_TRUE(shows("Thing/a_down.png"));
  shot("formation-posts");
  tap(kConfer);
  EXPECT_EQ(army().unit(army().seats[0].general).post, 2702);
  EXPECT_EQ(state::army_pos[120], 1);
  EXPECT_FALSE(shows("Thing/a_up.png"));
  tap(kClose);
  EXPECT_TRUE(shows("右长史"));
}

// A power below zero, as a hostile server may send it, showed a blank where its sign goes and read as a power
// above zero: every character of the figure draws in its cell.
TEST_F(Formation, ShowsAPowerBelowZeroWithItsSign) {
  open();
  push(practice::with<reply::Equip, state::power>(-4321));
  shot("formation-power-below-zero");
  const drive::Sight sight = game().peek();
  const auto seen = std::ranges::find(sight.texts, std::string("-4321"), &drive::Seen::what);
  ASSERT_NE(seen, sight.texts.end());
  // The sighting gives the text's box but no node, so the label is looked up in the scene by the
  // same text in order to hide it.
  engine::AtlasLabel* power = nullptr;
  engine::director().scene()->walk({}, [&](engine::Node& node, const engine::Appearance&) {
    if (auto* label = dynamic_cast<engine::AtlasLabel*>(&node); label && label->text() == "-4321")
      power = label;
  });
  ASSERT_NE(power, nullptr);
  // Two frames that differ just by the label: a pixel that changes between them was drawn by it.
  const drive::Frame with = game().frame();
  power->hide();
  const drive::Frame without = game().frame();
  power->show();

  // The text has five characters, so a fifth of the box's width is one cell.
  const float cell = seen->box.size.width / 5;
  for (int character = 0; character < 5; ++character) {
    int drawn = 0;
    for (int y = static_cast<int>(seen->box.origin.y); y < static_cast<int>(seen->box.far().y); ++y) {
      // A cell ends at the same rounded x at which the next begins, so no pixel column counts for
      // two characters.
      for (int x = static_cast<int>(seen->box.origin.x + character * cell);
           x < static_cast<int>(seen->box.origin.x + (character + 1) * cell); ++x) {
        // Pixels lie row by row, so the index is y times the width plus x.
        const size_t at = static_cast<size_t>(y * with.width + x);
        drawn += with.pixels.at(at) != without.pixels.at(at);
      }
    }
    EXPECT_GT(drawn, 0) << "the cell of '"
                        << "-4321"[character] << "'";
  }
}

// The answer to putting on equipment redraws the slot, the combat power, the combat value and the skill
// count, and nothing else: not the post, and not an empty place's notice.
TEST_F(Formation, PuttingOnEquipmentRedrawsOnlyItsSlotAndFigures) {
  const struct {
    std::string name;
    int column;
    bool shown;  // a general's details, else the empty place's notice
  } cases[] = {{"a general", 0, true}, {"an empty place", 4, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Opened anew per case, so that values planted for the first don't reach the second.
    open();
    tap(slot(c.column));
    ASSERT_EQ(shows("将领栏为空"), !c.shown);
    // Kept as a string before s_he_pos_id is overwritten, to show later that the old post still
    // stands on the screen.
    const std::string post(core::postById(state::s_he_pos_id).name);
    // Left behind by another answer, which the screen has not been asked to show.
    state::s_he_pos_id = 2101;
    // Planted directly, as the pushed reply carries power and combat limits but no equipment id.
    state::army_equip_id[0] = core::kTeachingWeapon;
    push(practice::with<reply::Equip, state::power, state::s_he_amin, state::s_he_amax, state::s_he_dmin,
                        state::s_he_dmax>(4321, 100, 300, 50, 70));
    EXPECT_TRUE(shows("4321"));
    EXPECT_EQ(shows("将领栏为空"), !c.shown);
    EXPECT_EQ(shows(core::Good(core::kTeachingWeapon).name()), c.shown);
    // The planted post must not reach the screen.
    EXPECT_FALSE(shows("右丞相"));
    if (c.shown) {
      EXPECT_TRUE(shows(post));
      // Computed from the new limits, 100 to 300 and 50 to 70, with the troops the screen already
      // had.
      EXPECT_TRUE(shows(std::to_string(core::combatValue({100, 300}, {50, 70}, state::s_he_troops))));
    }
  }
}

TEST_F(Formation, OpensNoCardWithoutAPickedRow) {
  open();
  // No portrait was tapped, so there is no general for a card to show.
  push(reply::ArmyGeneral{});
  EXPECT_FALSE(shows(kClose));
  tap(kPortrait);
  tap("Button/genghuan.png");
  // Now the backpack is open but no row is picked, so replies about posts, a general or equipment
  // must open nothing.
  push(reply::Posts{});
  EXPECT_FALSE(shows(kConfer));
  push(reply::ArmyGeneral{});
  push(reply::ArmyEquipment{});
  EXPECT_FALSE(shows("Thing/miaoshu.png"));
}

TEST_F(Formation, WhatAnUnaskedReplyOpensCanBeClosed) {
  open();
  push(reply::Posts{});
  push(reply::Posts{});
  EXPECT_TRUE(shows(kConfer));
  push(reply::BackpackGenerals{});
  EXPECT_TRUE(shows(kBackpack));
  // One tap must clear everything, so the repeated replies may not have stacked panels on each
  // other.
  tap(kClose);
  EXPECT_FALSE(shows(kClose));
}

class FormationTeaching : public Journey {
 protected:
  void SetUp() override {
    start({.account = "new", .signed_in = true});
    state::isteach = true;
  }

  // Before each tap, others that must do nothing.
  void follow(int first_step, std::initializer_list<Point> taps) {
    // Set before opening, so that the screen starts at this lesson.
    state::newplayer_teach_step = first_step;
    startOn("ArmyView");
    for (const Point at : taps) {
      const int step = state::newplayer_teach_step;
      for (const Point stray : {slot(1), Point{450, 67}, Point{203, 760}}) tap(stray);
      back();
      // A failed ASSERT ends follow but not the test that called it.
      ASSERT_EQ(screen(), "ArmyView");
      ASSERT_EQ(state::newplayer_teach_step, step);
      shot("formation-teaching-" + std::to_string(step));
      tap(at);
      // The right tap moves on by exactly one, so follow(5, ...) with three taps ends at step 8.
      ASSERT_EQ(state::newplayer_teach_step, step + 1);
    }
    shot("formation-teaching-" + std::to_string(state::newplayer_teach_step));
  }

  // The teaching tests play the "new" account, so its army is meant here and not the default
  // lord's.
  practice::Army& army() { return server().lord("new").army; }
};

TEST_F(FormationTeaching, PlacesArmsAndPromotesTheFirstGeneral) {
  const int32_t general = core::kTeachingGenerals[0];
  follow(5, {kPortrait, {390, 671}, buttonOf(0)});
  EXPECT_TRUE(shows(core::Good(general).name() + "已入列军阵"));
  tap(kHubTab);
  EXPECT_EQ(screen(), "MainView");
  EXPECT_EQ(army().seats[0].general, general);

  follow(10, {equipment(0), buttonOf(0)});
  EXPECT_TRUE(shows("已装备" + core::Good(core::kTeachingWeapon).name()));
  EXPECT_FALSE(shows("guangquan"));
  EXPECT_EQ(army().seats[0].equipment[0], core::kTeachingWeapon);

  // The lesson confers this post, so the army must own it before step 25 begins.
  army().posts.insert(1702);
  follow(25, {kPortrait, {240, 671}, {399, 284}, {370, 657}});
  EXPECT_TRUE(shows("友方盟军"));
  EXPECT_EQ(army().unit(general).post, 1702);
  tap(kHubTab);
  EXPECT_EQ(screen(), "MainView");
}

TEST_F(FormationTeaching, HandsTheFactionsGeneralOverToBeRaised) {
  state::newplayer_chocity = 2;
  follow(14, {kPortrait});
  // Tapped without settling, so that the handed-over id and the step are read before the
  // strengthening screen takes over.
  game().tap({91, 671});
  EXPECT_EQ(state::Streng, 23110070);
  EXPECT_EQ(state::newplayer_teach_step, 15);
  settle();
  EXPECT_EQ(screen(), "StrengthenView");
}

}  // namespace
