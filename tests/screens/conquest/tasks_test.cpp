/*
 * Checks the formulas for task cost and experience, then plays the city task screen against the
 * practice server. Tests set the lord's campaign or energy before the view opens, tap a task and
 * follow what its reply brings: a scroll, then perhaps a battle, a level notice, a card or the
 * next city. draw fixes the reply's content, so each outcome can be produced at will. The number
 * of RunCityTask requests shows whether a tap was accepted.
 */
#include "core/protocol/replies/conquest.h"
#include "core/protocol/requests/conquest.h"
#include "core/state/handover.h"
#include "core/state/settings.h"
#include "practice_server/rules/city_tasks.h"
#include "practice_server/zone.h"
#include "support/journey.h"

namespace {

using namespace core::literals;
using testing::StartsWith;

constexpr engine::Point kFirstTask{371, 365};
constexpr engine::Point kSecondTask{371, 483};
constexpr engine::Point kLastTask{371, 660};  // once the list is at its end
constexpr engine::Point kCardButton{240, 623};
constexpr engine::Point kLevelUpButton{240, 516};
constexpr int kGeneral = 21110040;

class CityTasks : public Journey {
 protected:
  practice::CityCampaign& campaign() { return server().lord().record<practice::CityCampaign>(); }
  size_t sent() { return server().received<request::RunCityTask>().size(); }
  void scrollToEnd() { drag({150, 690}, {150, 390}); }

  // Does the first task, with this result, and waits for its scroll to close.
  template <auto&... Keys>
  void draw(auto... values) {
    server().zone().on<request::RunCityTask>([=](practice::Session& s) {
      s.reply(practice::with<reply::DoCityTask, state::task_id, Keys...>(4, values...));
    });
    tap(kFirstTask);
    game().wait(3);
  }
};

TEST(CityTaskRules, CostsAndRewardsGrowWithCityAndDifficulty) {
  EXPECT_EQ(core::taskEnergy(0, 0, 4), 18);
  // With the first two arguments unchanged, raising the third from 0 to 5 lowers the energy from
  // 51 to 1, while the experience rises from 285 at 2 to 755 at 5.
  EXPECT_EQ(core::taskEnergy(1, 3, 0), 51);
  EXPECT_EQ(core::taskEnergy(1, 3, 5), 1);
  EXPECT_EQ(core::taskExperience(1, 3, 2), 285);
  EXPECT_EQ(core::taskExperience(1, 3, 5), 755);
}

TEST_F(CityTasks, RefusesWhatIsFinishedOrNotYetOpen) {
  startOn("TaskView");
  shot("tasks");
  tap(kSecondTask);
  EXPECT_EQ(lastTip(), "此任务已完成");
  tap("Button/yijing4.png");
  EXPECT_EQ(lastTip(), "城池尚未开启,请先完成当前城池任务");
  scrollToEnd();
  tap(kLastTask);
  EXPECT_EQ(lastTip(), "请先完成以上任务");

  drag({60, 265}, {260, 265});
  tap("Button/julu2.png");
  EXPECT_TRUE(shows("整军待发"));
  shot("tasks-past");
  tap(kFirstTask);
  EXPECT_EQ(lastTip(), "此任务已完成");
  EXPECT_EQ(sent(), 0);
}

TEST_F(CityTasks, AWonBattleInTheFinalTaskLeadsToTheNextCity) {
  start();
  // The 0 at the end leaves the last task as the one still to do, so finishing it completes the
  // city.
  campaign().done = {30, 25, 20, 15, 10, 0};
  server().zone().on<request::RunCityTask>([](practice::Session& s) {
    s.reply(practice::with<reply::DoCityTask, state::task_id, state::task_hero>(5, kGeneral));
  });
  startOn("TaskView");
  scrollToEnd();
  tap(kLastTask);
  waitFor("流匪");
  waitUntil([&] { return !game().peek().shows("流匪"); });
  EXPECT_TRUE(shows("仰慕主公已久"));
  tap(kCardButton);
  EXPECT_TRUE(shows("Button/yijing3.png"));
  tap(kFirstTask);
  // The first request finished the old city; the second shows that the first task of the new city
  // is open.
  EXPECT_EQ(sent(), 2);
}

TEST_F(CityTasks, TheFinalTaskLeadsToTheNextCity) {
  start();
  campaign().done = {30, 25, 20, 15, 10, 0};
  startOn("TaskView");
  scrollToEnd();
  tap(kLastTask);
  // A second tap while the first is still being dealt with must not send another request.
  tap(kLastTask);
  EXPECT_EQ(sent(), 1);
  shot("tasks-scroll");
  waitFor("Button/yijing3.png");
  EXPECT_TRUE(shows("交好袁军"));
}

TEST_F(CityTasks, AGeneralJoinsAfterABattleAndTheLevelRises) {
  startOn("TaskView");
  // The reply's isup announces a new level, so the lord's record on the server is raised to match.
  ++server().lord().level;
  draw<state::task_hero, state::isup, state::fight_power>(kGeneral, 1, std::array{4, 3, 2, 1, 0});
  game().wait(1.7);
  shot("tasks-battle");
  // The card's button, the hub tab and the back key are all tried during the battle and must
  // change nothing. The level notice comes next, and the card can be closed after that.
  tap(kCardButton);
  tap({55, 760});
  back();
  EXPECT_TRUE(shows("流匪"));

  waitFor("Background/up.png");
  shot("tasks-level");
  back();
  tap(kLevelUpButton);
  EXPECT_TRUE(shows("仰慕主公已久"));
  shot("tasks-card");
  tap(kCardButton);
  EXPECT_FALSE(shows("仰慕主公已久"));
  tap({451, 192});
  EXPECT_EQ(screen(), "MainView");
}

TEST_F(CityTasks, TellsOfLuckAndDefeat) {
  startOn("TaskView");
  draw<>();
  EXPECT_EQ(lastTip(), "主公,这次运气不好,什么也没捞到...");
  draw<state::task_exp, state::task_food>(1, 1);
  EXPECT_THAT(lastTip(), StartsWith("恭喜主公,获得更多经验! 经验+100"));
  state::food_add = 7;
  draw<state::task_food>(1);
  // With food_add at 7 the tip adds a separate +7 behind the +100 instead of the sum.
  EXPECT_EQ(lastTip(), "恭喜主公,获得更多军粮! 军粮+100+7");

  // A task_hero of -1 stands for a lost battle. It is shown while the animation is on and skipped
  // once isplayaction is false.
  draw<state::task_hero>(-1);
  waitUntil([&] { return game().peek().shows("juanzhou:17"); });
  EXPECT_EQ(lastTip(), "主公,我军虽已尽全力,但仍不敌对手!");
  game().wait(2);
  draw<state::task_res>(core::item::kGranary);
  EXPECT_TRUE(shows("我军获得了粮仓*1"));
  tap(kCardButton);

  state::isplayaction = false;
  draw<state::task_hero>(-1);
  EXPECT_FALSE(shows("流匪"));
  // One request for each of the six draws, whatever their outcome.
  EXPECT_EQ(sent(), 6);
}

TEST_F(CityTasks, OffersPillsWhenEnergyIsShort) {
  start();
  server().lord().task = 14;
  startOn("TaskView");
  tap(kFirstTask);
  shot("tasks-pills");
  tap({380, 330});
  EXPECT_EQ(lastTip(), "购买成功");
  // Buying a pill does not restore energy by itself, so the tap offers the dialog again. Using the
  // pill does not start the task either; that takes one more tap.
  tap(kFirstTask);
  tap({240, 330});
  EXPECT_EQ(sent(), 0);
  tap(kFirstTask);
  EXPECT_EQ(sent(), 1);
}

TEST_F(CityTasks, ACityBeyondTheLastShowsAsTheLast) {
  start();
  // A city number far past the end must show the last city instead of reading beyond the table.
  campaign().city = 40;
  startOn("TaskView");
  EXPECT_TRUE(shows("留守成都"));
}

TEST_F(CityTasks, TeachesTheFirstTaskAndHandsOverTheGift) {
  start();
  practice::Lord& lord = server().lord();
  const int ingots = lord.money;
  // The server's lord and the client each keep their own teaching flag, and both have to be set
  // before the view opens.
  lord.inTeaching = state::isteach = true;
  state::newplayer_teach_step = 36;
  startOn("TaskView");
  tap({55, 760});
  back();
  tap(kFirstTask);
  waitFor("newplayerbag");
  shot("tasks-gift");
  tap("Button/lingqu.png");
  // The client's count stands at 100 during the lesson, while the server adds the 100 to what the
  // lord already had.
  EXPECT_EQ(state::money, 100);
  EXPECT_EQ(sent(), 1);
  EXPECT_EQ(lord.money, ingots + 100);
  EXPECT_TRUE(lord.army.find(lord.world.catalogue.named("龙慕护心镜"_gb)));
  // The hub tab was ignored at the start of the lesson; with the gift taken it leaves, and the
  // step ends at 38.
  tap({55, 760});
  EXPECT_EQ(screen(), "MainView");
  EXPECT_EQ(state::newplayer_teach_step, 38);
}

}  // namespace
