/*
 * Checks the conquest formulas on their own, then plays the fight screens against the practice
 * server's rivals: list, card, attack, report, captives, theft and pills. SetUp turns the battle
 * animation off, so an attack leads straight to its result; ConquestAttack and ConquestLesson run
 * with the animation both on and off. openCardOf names the target in shared state before the view
 * opens and then taps the first card. Where one exact reply matters, a test replaces the server's
 * handler; where the outcome may vary, it tries a limited number of times.
 */
#include "core/protocol/replies/conquest.h"
#include "core/protocol/requests/conquest.h"
#include "core/state/handover.h"
#include "core/state/settings.h"
#include "practice_server/zone.h"
#include "screens/conquest/fight/estimates.h"
#include "support/journey.h"

namespace {

using namespace core::literals;
using namespace screens::conquest;
using practice::Lord;
using practice::Session;

constexpr engine::Point kFirstCard{90, 420};
constexpr engine::Point kHubTab{55, 760};
constexpr engine::Point kCloseCorner{450, 192};

TEST(ConquestEstimates, FallToATenthAfterThreeAttacks) {
  EXPECT_EQ(estimateGains({.level = 40, .attacks = 2}, 0), (Gains{33, 7, 15}));
  // The third attack cuts 33, 7 and 15 to a tenth in whole numbers, 3, 1 and 1. The 7 gives 1
  // rather than 0, so a gain does not vanish altogether.
  EXPECT_EQ(estimateGains({.level = 40, .attacks = 3}, 0), (Gains{3, 1, 1}));
  EXPECT_EQ(estimateGains({.level = 200, .attacks = 3}, 50), (Gains{7, 2, 2}));
}

TEST(ConquestEstimates, StakesAndCostsStayWithinTheirBounds) {
  EXPECT_EQ(rationsAtStake(10, 20, 1000), 50);
  // The last argument limits the stake: the same 600 and 20 give 500 against 1000, but 2500
  // against 10000.
  EXPECT_EQ(rationsAtStake(600, 20, 1000), 500);
  EXPECT_EQ(rationsAtStake(600, 20, 10000), 2500);
  // The cost goes up at exactly 40 and 60, so the pairs sit on both sides of each step.
  for (const auto& [level, cost] : {std::pair{1, 1}, {39, 1}, {40, 2}, {59, 2}, {60, 3}})
    EXPECT_EQ(stealCost(level), cost);
}

class Conquest : public Journey {
 protected:
  Lord& lord() { return server().lord(); }
  // Returns the server's own lord, not a copy, so what a test changes on him shows in later
  // replies. The tests rely on the fixed order of rivals() for the strength and captives of each
  // index.
  Lord& rival(int index) { return *lord().world.rivals()[index]; }
  Lord& weakling() { return rival(0); }
  Lord& campOwner() { return rival(8); }

  void SetUp() override {
    start();
    state::isplayaction = false;
  }

  void openCardOf(const Lord& target) {
    // The name has to be set before the view opens, because the first card is expected to be this
    // target.
    state::fight_name = target.name;
    startOn("FightView");
    tap(kFirstCard);
  }

  void search(std::string_view name) {
    tap("Thing/input.png");
    game().type(name);
    game().enter();
    tap("Button/search_nor.png");
  }

  void attack() { tap("Button/zhengfa.png"); }

  template <class Reply, auto& Key, class Request>
  void answerWith(int value) {
    // The handler stays in place for the rest of the test and answers each such request with a
    // reply in which just Key is set.
    server().zone().on<Request>([value](Session& s) { s.reply(practice::with<Reply, Key>(value)); });
  }
};

class ConquestAttack : public Conquest, public testing::WithParamInterface<bool> {};

TEST_P(ConquestAttack, GoesThroughTruceLevelUpAndReportToACaptive) {
  // Overrides the false from SetUp and keeps a local copy for the branches below.
  const bool animated = state::isplayaction = GetParam();
  // 3780 seconds are 1 hour and 3 minutes. With a moment gone the dialog reads 1 hour 2, and the
  // 3600 added later make it 2 hours 2.
  lord().extendTruce(3780);
  // One point short of the next level, so the victory's gain is sure to raise it.
  lord().exp = lord().expNeeded() - 1;
  startOn("FightView");
  shot("list");
  drag({240, 690}, {240, 310});
  tap({240, 680});
  shot("card");

  attack();
  EXPECT_TRUE(shows("1小时2分"));
  shot("truce");
  tap("Button/fanhui.png");
  server().lord().extendTruce(3600);
  attack();
  EXPECT_TRUE(shows("2小时2分"));

  // The truce dialog is still open, and the same button now confirms the attack. Attacking ends
  // the lord's own truce, hence 0 left.
  attack();
  EXPECT_EQ(lord().truceLeft(), 0);
  ASSERT_EQ(game().peek().shows("可在设置中关闭战斗动画"), animated);
  if (animated) {
    // Neither the hub tab nor the back key may leave the view while the replay runs.
    tap(kHubTab);
    back();
    ASSERT_EQ(screen(), "FightView");
    shot("replay");
  }

  waitFor("Background/up.png");
  EXPECT_TRUE(shows("260/260"));
  const auto heard = [&](std::string_view name) {
    return std::ranges::count(game().history().sounds, "music/music_ogg/" + std::string(name) + ".ogg");
  };
  EXPECT_EQ(heard("uphero_renwushengji"), 1);
  EXPECT_EQ(heard("zhandoushengli"), animated ? 1 : 0) << "with no replay, the new level's sound replaces it";
  shot("level-up");
  tap({240, 495});  // where its button lies over the result's
  EXPECT_FALSE(shows("Background/up.png"));
  shot("victory");

  tap("Button/xinxichakan.png");
  EXPECT_TRUE(shows("Title/zhandouxinxi.png"));
  shot("report");
  tap({450, 100});

  // Fixes the capture as a success, so the tip below does not depend on how the server would
  // decide.
  answerWith<reply::Capture, state::figf_win, request::SeizeCaptive>(1);
  tap("Button/fulu.png");
  tap({240, 270});
  EXPECT_EQ(lastTip(), "恭喜主公,我们快去俘虏营看看吧!");
  tap("Button/fanhui.png");

  tap("Button/zaifa.png");
  EXPECT_TRUE(shows(" 1次!"));
  tap("Button/fanhui.png");
  tap(kCloseCorner);
  EXPECT_EQ(screen(), "MainView");
}

INSTANTIATE_TEST_SUITE_P(BattleAnimation, ConquestAttack, testing::Bool());

TEST_F(Conquest, TakesOneCaptiveAfterAVictory) {
  // Gives the weakling a captive of his own, so the capture list has two rows: himself at y 270
  // and rival(6) at y 315. The tap at y 400 falls below both and must send nothing.
  weakling().capture(rival(6));
  openCardOf(weakling());
  attack();
  tap("Button/fulu.png");
  shot("capture");
  tap({240, 400});  // an empty row
  EXPECT_THAT(server().received<request::SeizeCaptive>(), testing::IsEmpty());

  answerWith<reply::Capture, state::figf_win, request::SeizeCaptive>(1);
  tap({240, 315});
  EXPECT_EQ(server().received<request::SeizeCaptive>().at(0).captive.text(), rival(6).name);
  EXPECT_FALSE(shows(core::a2u(rival(6).name)));
  // One victory allows one captive. The other row is refused now, and after closing the list the
  // capture button itself refuses.
  tap({240, 270});
  EXPECT_EQ(lastTip(), "我们已经俘虏过啦,继续攻击我们可以再次俘虏哦!");
  tap("Button/fanhui.png");
  tap("Button/fulu.png");
  EXPECT_EQ(lastTip(), "已抓过对方的俘虏啦,暂时不能继续抓哦!");
}

TEST_F(Conquest, CapturesUntilTheCampIsFull) {
  openCardOf(weakling());
  // A capture may fail, so each round attacks and tries again until the weakling has a master. Six
  // rounds keep the loop finite, and the ASSERT below stops the test if none succeeded.
  for (int tries = 0; tries < 6 && !weakling().master(); ++tries) {
    attack();
    tap("Button/fulu.png");
    tap({240, 270});
    tap("Button/fanhui.png");
    tap("Button/zaifa.png");
  }
  ASSERT_EQ(weakling().master(), &lord());
  // The weakling took the last free place, so another victory cannot add a captive.
  attack();
  tap("Button/fulu.png");
  EXPECT_EQ(lastTip(), "俘虏数已经满啦,咱们要不要考虑释放几个呢!");
}

TEST_F(Conquest, ADefeatMakesAMasterAndAVictoryOverHimAllowsARevolt) {
  Lord& tyrant = rival(11);
  openCardOf(tyrant);
  attack();
  EXPECT_TRUE(shows("Title/shibai.png"));
  shot("defeat");
  ASSERT_EQ(lord().master(), &tyrant);

  // A revolt needs a victory over the master, and the tyrant has just proved too strong. The lord
  // is therefore handed over to the weakling, and the view is opened again to show the new master.
  tyrant.release(lord());
  weakling().capture(lord());
  startOn("FightView");
  EXPECT_TRUE(shows("Thing/zhuren.png"));
  shot("master");
  tap(kFirstCard);
  attack();
  tap("Button/fankang.png");
  EXPECT_EQ(lord().master(), nullptr);
  EXPECT_FALSE(shows("Thing/zhuren.png"));
}

TEST_F(Conquest, RefusesWhatIsNoTarget) {
  const std::pair<std::string_view, std::string_view> kCases[] = {
      {"无名氏", "当前位置无人可伐!"},
      {"云中老将", "主公,我们找到的是自己哦,不能征伐!"},
      {"虎牢关守将", "目标休战中,主公请另伐他人"}};
  startOn("FightView");
  for (const auto& [name, tip] : kCases) {
    search(name);
    tap(kFirstCard);
    EXPECT_EQ(lastTip(), tip);
    // Refreshing brings back the list after a search, so the next name starts from the same state.
    tap("Button/shuaxin.png");
  }
  // Later tips have replaced this one, so it is looked up in the history instead of with lastTip.
  EXPECT_THAT(game().history().tips, testing::Contains("没有搜索到!"));
  search("山野樵夫");
  // The search leaves a single card in the first place; this tap goes to the empty place beside
  // it.
  tap({150, 420});
  EXPECT_EQ(lastTip(), "当前位置无人可伐!");
}

TEST_F(Conquest, OneLordsTruceDoesNotCloseAnothersCamp) {
  startOn("FightView");
  tap({240, 420});
  // The truce begins after the card has opened, so the card was drawn without it and the refusal
  // comes at the tap.
  rival(9).extendTruce(60);
  attack();
  EXPECT_EQ(lastTip(), "启禀主公,敌人已经高挂免战牌了!");
  tap("Button/toudiao.png");
  EXPECT_EQ(lastTip(), "对方已经免战了,我们还是不要去了吧!");

  tap("Button/fanhui.png");
  tap(kFirstCard);
  tap("Button/toudiao.png");
  EXPECT_TRUE(shows("的俘虏营"));
}

TEST_F(Conquest, BuysAndUsesAStaminaPill) {
  lord().battle = 0;
  // Spends whatever pills the lord starts with. The use button then has nothing to use and must
  // send no request until one has been bought.
  lord().spend({core::item::kSmallStaminaPill, lord().count(core::item::kSmallStaminaPill)});
  lord().money = 16;
  openCardOf(weakling());
  attack();
  shot("pills");
  tap({240, 330});
  EXPECT_THAT(server().received<request::UseStaminaPill>(), testing::IsEmpty());
  tap({380, 330});
  EXPECT_EQ(lastTip(), "购买成功");

  attack();
  tap({240, 330});
  EXPECT_TRUE(shows("5/10"));
  EXPECT_TRUE(shows("获胜时:"));
}

TEST_F(Conquest, PillsOfferedWithNoTargetLeadBackToTheList) {
  startOn("FightView");
  // Both flags ask for the pill dialog while no card is open. Closing it must lead to the list, as
  // there is no target to return to.
  for (state::Flag* offer : {&state::FightView10, &state::TaskView3}) {
    *offer = true;
    settle();
    EXPECT_TRUE(shows("丸快速回复"));
    tap({433, 208});
    EXPECT_TRUE(shows("Button/shuaxin.png"));
  }
}

TEST_F(Conquest, TheListKeepsItsPlaceUnderACardButNotUnderACamp) {
  const std::string first = core::a2u(campOwner().name);
  startOn("FightView");
  drag({240, 690}, {240, 310});
  tap({240, 680});
  tap("Button/fanhui.png");
  EXPECT_FALSE(shows(first));

  server().zone().on<request::CaptiveCamp>([](Session& s) {
    reply::TargetCamp camp;
    // A single named captive is enough for the camp to count as occupied and open.
    camp.set<state::friendm_name>(0, "甲"_gb);
    s.reply(camp);
  });
  tap({240, 680});
  tap("Button/toudiao.png");
  tap(kCloseCorner);
  tap("Button/fanhui.png");
  // The first name was scrolled out of sight and stayed so after closing the card. Seeing it again
  // means the list went back to its top after the camp.
  EXPECT_TRUE(shows(first));
}

TEST_F(Conquest, TooFewIngotsForAPillSendNoOrder) {
  lord().battle = 0;
  lord().money = 29;
  openCardOf(weakling());
  attack();
  tap({380, 450});
  EXPECT_THAT(game().history().tips, testing::Contains("主公,元宝不足,请先充值"));
  // The one request is the dialog's own, so the refused purchase added none.
  EXPECT_EQ(server().received<request::StaminaPills>().size(), 1U);
}

TEST_F(Conquest, UsesAnEnergyPillAndSteals) {
  lord().task = 0;
  openCardOf(campOwner());
  tap("Button/toudiao.png");
  shot("camp");
  tap("Button/ketoudiao.png");
  tap({240, 450});
  EXPECT_EQ(lastTip(), "精力恢复");

  const int rations = lord().food;
  // A theft may fail, so it is repeated until the rations change, six times at most.
  for (int tries = 0; tries < 6 && lord().food == rations; ++tries) {
    tap("Button/ketoudiao.png");
    shot("steal");
    tap("Button/queding.png");
  }
  EXPECT_EQ(lord().food - rations, campOwner().captives[0].stolen);
  // Needed beside the check above, which would also pass if nothing had been stolen and both sides
  // were 0.
  EXPECT_GT(lord().food, rations);
  EXPECT_FALSE(shows("Thing/shop_red.png"));
  tap(kCloseCorner);
  EXPECT_TRUE(shows("获胜时:"));
}

TEST_F(Conquest, ACampEmptiedDuringATheftLeadsBackToTheCard) {
  openCardOf(campOwner());
  tap("Button/toudiao.png");
  // Empties the camp on the server after the client has drawn it, so the theft is tried on a
  // captive who is already gone.
  campOwner().captives.clear();
  tap("Button/ketoudiao.png");
  EXPECT_TRUE(shows("已无可偷取的余粮!"));
  shot("steal-failed");
  tap("Button/queding.png");
  EXPECT_EQ(lastTip(), "对方当前没有俘虏!");
  EXPECT_TRUE(shows("获胜时:"));
}

TEST_F(Conquest, TheCountdownAsksOnceAndALateCampKeepsThePillDialog) {
  auto camp =
      practice::with<reply::TargetCamp, state::friendm_surplus>(std::array{3, 3, 0, 0, 0, 0, 0, 0, 0});
  camp.set<state::friendm_name>(0, "甲"_gb);
  camp.set<state::friendm_name>(1, "乙"_gb);
  camp.set<state::friendm_type>(0, 3);
  camp.set<state::friendm_every_out>(1, 5);
  server().zone().on<request::CaptiveCamp>([camp](Session& s) { s.reply(camp); });
  lord().task = 0;
  openCardOf(campOwner());
  tap("Button/toudiao.png");
  EXPECT_TRUE(shows("0:0:2"));

  // The next reply is an empty camp. Arriving late, it must not disturb the pill dialog opened
  // below.
  server().zone().on<request::CaptiveCamp>([](Session& s) { s.reply(reply::TargetCamp{}); });
  tap("Button/ketoudiao.png");
  state::FightView6 = true;
  settle();
  ASSERT_TRUE(shows("小养精丸"));
  tap({433, 208});
  EXPECT_FALSE(shows("小养精丸"));
  game().wait(6);
  EXPECT_EQ(server().received<request::CaptiveCamp>().size(), 2U);
}

class ConquestLesson : public Journey, public testing::WithParamInterface<bool> {};

TEST_P(ConquestLesson, LosesFirstAndWinsLater) {
  struct Lesson {
    int first_step;
    std::string_view words;
    int last_step;
    int merit;
  };
  start({.account = "novice", .signed_in = true});
  state::isplayaction = GetParam();
  // The first pass goes from step 1 to 2 at the attack and ends at 4 in a defeat without merit.
  // The second goes from 20 to 21 and ends at 22 in a victory worth 500.
  for (const Lesson& lesson : {Lesson{1, "寡不敌众", 4, 0}, Lesson{20, "大获全胜", 22, 500}}) {
    state::isteach = true;
    state::newplayer_teach_step = lesson.first_step;
    startOn("FightView");
    EXPECT_TRUE(shows("百夫长"));
    // During the lesson the hub tab must do nothing here, or the card tap that follows would miss.
    // After the battle the same tab leads to MainView.
    tap(kHubTab);
    tap(kFirstCard);
    tap({100, 520});
    EXPECT_EQ(state::newplayer_teach_step, lesson.first_step + 1);
    tap({100, 470});
    waitFor(lesson.words);
    shot("lesson");
    tap(kHubTab);
    EXPECT_EQ(screen(), "MainView");
    EXPECT_EQ(state::newplayer_teach_step, lesson.last_step);
    EXPECT_EQ(state::exploit, lesson.merit);
  }
}

INSTANTIATE_TEST_SUITE_P(BattleAnimation, ConquestLesson, testing::Bool());

}  // namespace
