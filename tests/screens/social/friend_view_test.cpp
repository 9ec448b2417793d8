/*
 * Drives the friend screen through the real client against the practice server, after two plain
 * tests that fill the state directly and check the list arithmetic. The journeys share a fixture
 * that prepares the practice lord and leaves the screen on the captives or the brothers; the tests
 * then tap by position or by name. Results are read from what is in view, from the requests the
 * server received and from the lord's goods there.
 */
#include "core/protocol/replies/social.h"
#include "core/protocol/requests/conquest.h"
#include "core/protocol/requests/social.h"
#include "core/state/handover.h"
#include "practice_server/zone.h"
#include "screens/social/friends/intimacy_bar.h"
#include "screens/social/friends/people.h"
#include "screens/social/friends/slots.h"
#include "support/journey.h"

namespace {

using namespace core::literals;
using namespace screens::social;
using engine::Point;
using practice::Captive;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kBrothersTab{187, 188};
constexpr Point kMainButton{390, 188};
constexpr Point kNameBox{200, 262};
constexpr Point kWritingArea{240, 353};
// Three to a row: slot(2) is {390, 350}, and slot(3) begins the second row at {90, 618}.
constexpr Point slot(int index) { return {90 + 150 * (index % 3), 350 + 268 * (index / 3)}; }
constexpr Point treasureBox(int index) { return {100 + 110 * (index % 4), 328 + 120 * (index / 4)}; }

TEST(FriendLists, LeaveRoomForTheFirstLockedPlace) {
  // The expected rows follow open / 3 + 1, held between 1 and a cap of 3 or 5. With 3 open, the
  // locked place needs a second row; 15 would give 6 but stays at 5. INT_MAX catches an addition
  // made before the cap, which would overflow.
  for (const auto [open, captive_rows, brother_rows] :
       {std::array{-7, 1, 1}, {2, 1, 1}, {3, 2, 2}, {9, 3, 4}, {15, 3, 5}, {INT_MAX, 3, 5}}) {
    state::friend_slave_numbre = state::friendf_numbre = open;
    EXPECT_EQ(rowsOf(FriendList::Captives), captive_rows) << open;
    EXPECT_EQ(rowsOf(FriendList::Brothers), brother_rows) << open;
  }
  // Six names with a gap among them need two rows of three. Stopping at the gap would give one
  // row, and counting it would give three.
  state::friendj_name = {"甲"_gb, "乙"_gb, "丙"_gb, {}, "戊"_gb, "己"_gb, "庚"_gb};
  EXPECT_EQ(rowsOf(FriendList::Candidates), 2);
}

TEST(FriendLists, ReadAndSumTheBrothers) {
  state::friendf_f_value = {20, 100};
  state::friendf_power = {429, 10'050};
  state::friendf_hero[1] = 21110010;
  state::friendf_hero[16] = 22110010;
  EXPECT_EQ(help_sum(), 2 + 301);
  // The defence general comes from index 16, fifteen past the brother's own; the different number
  // at index 1 exposes a read from there.
  EXPECT_EQ(brotherAt(1).defence_general, 22110010);
  EXPECT_EQ(intimacyLength(50), 57);
  EXPECT_EQ(intimacyLength(INT_MIN), 0);
}

class Friends : public Journey {
 protected:
  practice::Lord& lord() { return server().lord(); }
  size_t captiveLists() { return server().received<request::Captives>().size(); }

  // Moves each captive's start so that the time since then falls short of the period by `seconds`:
  // with 5, the produce is due five seconds from now. This has to happen between start(), which
  // creates the server, and startOn(), which opens the screen and fetches the list.
  void startWithCaptivesDueIn(int seconds) {
    start();
    for (Captive& captive : lord().captives)
      captive.since = server().world().now() - Captive::kPeriod + seconds;
    startOn("FriendView");
  }
  void startOnBrothers() {
    startOn("FriendView");
    tap(kBrothersTab);
  }
  void write(Point box, std::string_view text) {
    tap(box);
    game().type(text);
  }
};

TEST_F(Friends, ACountdownEndsAndTheHarvestLeadsToItsThief) {
  startWithCaptivesDueIn(5);
  tap("Button/gongzuozhong.png");
  EXPECT_EQ(lastTip(), "还未到俘虏产出时间,请主公耐心等待!");
  waitFor("Button/shouhuo.png");
  EXPECT_EQ(captiveLists(), 2U) << "two captives are due, and one request serves both";

  const int food = state::food;
  tap("Button/shouhuo.png");
  shot("perfect");
  EXPECT_TRUE(shows("wanmeishouhuo"));
  EXPECT_TRUE(shows(std::to_string(food + 900)));
  tap("Button/queding.png");
  // The same name now finds the other captive's button. He yields 675 where the first gave 900.
  tap("Button/shouhuo.png");
  EXPECT_EQ(lord().food, food + 900 + 675);
  EXPECT_EQ(lord().timesToday(practice::Deed::Harvest), 2);
  tap(Point{240, 360});
  EXPECT_TRUE(shows("zeijuntongji")) << "the second row has no thief";

  tap("铜雀春深");
  shot("thief");
  tap("Button/chakanjundui.png");
  tap(Point{240, 110});
  shot("thief-army");
  // Places count four to a seat, a general and three deputies, and five seats to a camp, so 20 is
  // the first seat of the defence camp that the tap above opened.
  EXPECT_EQ(server().received<request::LordArmy>().back().place, 20);
  tap("Button/chakanliang.png");

  tap("Button/shuoqiaoqiaohua.png");
  shot("thief-whisper");
  // Nothing is written yet, so this press must send nothing; the count of one whisper below proves
  // it.
  tap("Button/fasong.png");
  write(kWritingArea, "还我军粮");
  tap("Button/fasong.png");
  const auto whispers = server().received<request::Whisper>();
  ASSERT_EQ(whispers.size(), 1U);
  EXPECT_EQ(whispers[0].name.text(), "铜雀春深"_gb);
  EXPECT_EQ(whispers[0].text.text(), "还我军粮"_gb);

  tap("Button/fanhui2.png");
  tap("铜雀春深");
  tap("Button/zhengtaozeijun.png");
  EXPECT_EQ(screen(), "FightView");
  EXPECT_EQ(server().received<request::FindTarget>().size(), 1U);
  EXPECT_TRUE(shows("铜雀春深"));
}

TEST_F(Friends, ACountdownUnderAPanelWaitsAndLeavesTheBrothersAlone) {
  startWithCaptivesDueIn(3);
  tap(slot(0));
  game().wait(5);
  // The countdown has run out under the open panel, yet the one request is still that of the
  // opening. Closing the panel brings the second.
  EXPECT_EQ(captiveLists(), 1U);
  tap("Button/fanhui2.png");
  EXPECT_EQ(captiveLists(), 2U);

  tap(kBrothersTab);
  tap(slot(0));
  tap("Button/shuoqiaoqiaohua.png");
  // Brings a captive's countdown close to its end while the brothers are shown. When it runs out,
  // no list may be asked for and the captives may not take the brothers' place.
  state::friend_surplus[0] = 1;
  game().wait(3);
  EXPECT_TRUE(shows("锦帆游侠"));
  EXPECT_FALSE(shows("西凉铁骑"));
  EXPECT_EQ(captiveLists(), 2U);
}

TEST_F(Friends, ACaptiveIsCourtedAndReleased) {
  startOn("FriendView");
  shot("captives");
  tap("Button/shouhuo.png");
  shot("report");
  tap(Point{450, 100});
  ASSERT_EQ(screen(), "FriendView") << "the report's close button lies on the screen's";
  tap(slot(2));
  EXPECT_EQ(lastTip(), "此位尚无俘虏,主公快去抢夺一个吧!");
  tap(slot(3));
  EXPECT_EQ(lastTip(), "此位尚未开放,请主公努力提升实力!");

  tap(slot(1));
  shot("captive");
  // The main button must not answer while the captive's panel is open: the next tap throws if the
  // panel's button has gone.
  tap(kMainButton);
  tap("Button/jieweixiongdi.png");
  EXPECT_EQ(lastTip(), "结义请求已发出,请主公耐心等待!");
  tap("Button/jieweixiongdi.png");
  EXPECT_EQ(lastTip(), "主公,对方已经是我方友军了哦!");

  server().zone().on<request::LordArmy>([](practice::Session& s) { s.reply(reply::PlayerArmy{}); });
  tap("Button/chakanjundui.png");
  EXPECT_EQ(lastTip(), "对方已经更改了军队配置,请点击主将或重新查看!");
  tap("Button/shifangfulu.png");
  shot("release");
  EXPECT_TRUE(shows("俘虏产出: 900/1小时0分钟"));
  tap("Button/fanhui.png");
  tap("Button/shifangfulu.png");
  tap("Button/queding.png");
  EXPECT_EQ(lastTip(), "主公大仁大义,俘虏已经释放!");
  EXPECT_TRUE(shows("1/3"));
  EXPECT_FALSE(shows("常山赵四"));
  tap("Button/qiangfuluy.png");
  EXPECT_EQ(screen(), "FightView");
}

TEST_F(Friends, SwearsToTheLordWhoWasFoundGivesHimATreasureAndBreaksOff) {
  startOnBrothers();
  tap(kMainButton);
  shot("candidates");
  tap("Button/search_nor.png");
  EXPECT_THAT(server().received<request::FindLord>(), IsEmpty());

  write(kNameBox, "赤壁东风");
  tap("Button/search_nor.png");
  shot("found");
  // The box no longer names the lord on show. The proposal must go to the one found, so the server
  // still receives the first name.
  write(kNameBox, "乙");
  tap("Button/jieyi.png");
  EXPECT_EQ(server().received<request::ProposeBrotherhood>().at(0).name.text(), "赤壁东风"_gb);

  tap("Button/search_nor.png");
  game().wait(1);
  EXPECT_THAT(game().history().tips,
              ElementsAre("结义请求已发出,请主公耐心等待!", "未搜索到,主公请重新搜索!"));
  tap("Button/shuaxin.png");
  tap(Point{90, 537});
  EXPECT_EQ(server().received<request::ProposeBrotherhood>().at(1).name.text(), "江东小霸王"_gb);

  // Closing the candidates leads to the captives, so the brothers' tab has to be tapped again.
  tap(Point{451, 192});
  EXPECT_TRUE(shows("俘虏人数:"));
  tap(kBrothersTab);
  tap("赤壁东风");
  tap("Button/shihao.png");
  tap(treasureBox(1));
  tap("Button/shihao.png");
  EXPECT_TRUE(shows("5/100"));
  tap("Button/fanhui.png");
  tap("赤壁东风");
  tap("Button/gepaoduanyi.png");
  tap("Button/queding.png");
  EXPECT_EQ(server().received<request::BreakBrotherhood>().at(0).brother.text(), "赤壁东风"_gb);
  EXPECT_FALSE(shows("赤壁东风"));
}

TEST_F(Friends, TheMainButtonAttacksTheThiefWhoseOperationsAreOpen) {
  startOn("FriendView");
  tap("Button/shouhuo.png");
  tap(kMainButton);
  ASSERT_EQ(screen(), "FriendView");
  tap("月下貂蝉");
  tap(kMainButton);
  EXPECT_EQ(screen(), "FightView");
  EXPECT_TRUE(shows("月下貂蝉"));
}

TEST_F(Friends, IsBuiltByWhicheverListComesFirst) {
  start();
  server().zone().silence<request::Captives>();
  startOn("FriendView");
  tap(kBrothersTab);
  EXPECT_THAT(server().received<request::Brothers>(), IsEmpty());

  // The brothers arrive unasked and are enough to build the screen, which still begins on the
  // captives.
  server().pushBody(reply::Brothers{}.body());
  settle();
  EXPECT_TRUE(shows("俘虏人数:"));
  tap(kBrothersTab);
  EXPECT_TRUE(shows("兄弟人数:"));
}

TEST_F(Friends, RefusesHimselfAndFullLists) {
  startOnBrothers();
  tap(kMainButton);
  write(kNameBox, "云中老将");
  tap("Button/search_nor.png");
  tap("Button/jieyi.png");
  EXPECT_EQ(lastTip(), "主公,我们找到的是自己哦,不能结义!");
  EXPECT_THAT(server().received<request::ProposeBrotherhood>(), IsEmpty());

  lord().level = 10;
  startOn("FriendView");
  tap(kMainButton);
  EXPECT_EQ(lastTip(), "俘虏数已满!");
  tap(kBrothersTab);
  tap(kMainButton);
  EXPECT_EQ(lastTip(), "兄弟数已满!");
  back();
  EXPECT_EQ(screen(), "MainView");
}

TEST_F(Friends, GivesTreasuresUntilTheIntimacyIsFull) {
  startOnBrothers();
  // Leaves a single gold bar, so the gift that lifts the intimacy from 45 to 65 also clears the
  // choice.
  lord().spend({core::item::kGoldBar, 11});
  tap(slot(0));
  tap("Button/shihao.png");
  tap(treasureBox(3));
  shot("gifts");
  EXPECT_TRUE(shows("(亲密度+ 20 /次!)"));
  tap("Button/shihao.png");
  EXPECT_TRUE(shows("65/100"));
  EXPECT_FALSE(shows("choyes")) << "that was the last gold bar";
  tap("Button/shihao.png");
  EXPECT_EQ(lastTip(), "请先选择要赠送的宝物!");

  tap(treasureBox(7));
  for (int i = 0; i < 3; ++i) tap("Button/shihao.png");
  EXPECT_EQ(lastTip(), "亲密度已满,无需再赠送宝物!");
  EXPECT_EQ(lord().count(core::item::kHeavenStone), 10);
  tap("Button/fanhui.png");
  shot("brothers");
  EXPECT_TRUE(shows("shijiantiaoman"));

  tap(slot(0));
  tap("Button/gepaoduanyi.png");
  shot("break-off");
  EXPECT_TRUE(shows("(当前亲密度:100)"));
  tap("Button/queding.png");
  EXPECT_EQ(lastTip(), "今日情断,他日再见,依然把酒言欢!");
  EXPECT_FALSE(shows("煮酒论英雄"));
  EXPECT_TRUE(shows("1/6"));
}

TEST_F(Friends, TheLessonTakesOnlyItsOwnTapsAndTellsTheServerNothing) {
  start();
  state::isteach = true;
  state::newplayer_teach_step = 29;
  server().clearRequests();
  startOn("FriendView");
  // At each step two taps beside the target and a back must change nothing; then the pointer is
  // tapped, under either of two movements. If neither is in view, the tap goes to the origin, the
  // step stands still and the next check of it fails.
  for (int step = 29; step < 36; ++step) {
    shot("lesson-" + std::to_string(step));
    tap(Point{240, 575});
    tap(Point{55, 760});
    back();
    ASSERT_EQ(state::newplayer_teach_step, step);
    const drive::Sight sight = game().peek();
    tap(sight.find("xingshou:4").value_or(sight.find("xingshou:1").value_or(Point{})));
  }
  shot("lesson-36");
  EXPECT_EQ(state::newplayer_teach_step, 36);
  EXPECT_EQ(state::frienda_power, 2);
  EXPECT_TRUE(shows("20/100"));
  EXPECT_TRUE(shows("【壶关】"));
  EXPECT_THAT(server().requestCodes(), ElementsAre(request::Captives::kCode));
  tap("xingshou:4");
  EXPECT_EQ(screen(), "TaskView");
}

}  // namespace
