/*
 * Plays the bag screen by simulated taps against a practice server, then checks what is drawn,
 * which requests arrived, what the lord still holds and what the shared state:: values became. The
 * fixture opens the bag's menu, and tests go from there into a list, a card or a dialog. Rows are
 * tapped by place while state::bag_id tells which entry stands there, so a test reads the id
 * before a tap that may change the list. A special answer, or silence, is set in the server's zone
 * before the step that asks for it.
 */
#include "core/protocol/replies/army.h"
#include "core/protocol/requests/army.h"
#include "core/state/handover.h"
#include "core/state/shop.h"
#include "practice_server/zone.h"
#include "support/journey.h"

namespace {

using engine::Point;
using testing::ElementsAre;
using testing::SizeIs;
namespace item = core::item;

constexpr Point kRewards{365, 195};
constexpr Point kGenerals{365, 340};
constexpr Point kEquipment{365, 483};
constexpr Point kItems{365, 626};
constexpr Point kClose{451, 67};
constexpr Point kSearchBox{215, 204};
constexpr std::string_view kSearch = "Button/search_nor.png";
constexpr std::string_view kFilter = "Button/shaixuan.png";
constexpr std::string_view kConfirm = "Button/queding.png";

// Counts from zero, so tab(2) is {278, 140}.
constexpr Point tab(int n) { return {74 + 102 * n, 140}; }
// A row is a place on the view, not an entry: once the list has been dragged, row 0 holds a later
// entry.
constexpr Point pictureOf(int row) { return {98, 290 + 112 * row}; }
constexpr Point buttonOf(int row) { return {375, 290 + 112 * row}; }
// The columns fill state::filter1, filter2 and filter3 in turn. box(1, 1) is {212, 300}.
constexpr Point box(int column, int row) { return {66 + 146 * column, 245 + 55 * row}; }

class Bag : public Journey {
 protected:
  void SetUp() override { startOn("UserBagView"); }

  practice::Lord& lord() { return server().lord(); }
  std::string nameOf(int32_t id) { return core::Good(id).name(); }

  int countOf(std::string_view picture) {
    return static_cast<int>(std::ranges::count(game().peek().pictures, picture, &drive::Seen::what));
  }

  // The grades of the rows in view.
  std::vector<core::Grade> grades() {
    std::vector<core::Grade> shown;
    // Rows are counted by their "tisheng" buttons and matched with the first ids of state::bag_id,
    // which is right only while the list stands at its top.
    for (int i = 0; i < countOf("Button/tisheng.png"); ++i)
      shown.push_back(core::Good(state::bag_id[i]).grade());
    return shown;
  }

  void search(std::string_view text) {
    tap(kSearchBox);
    game().type(text);
    tap(kSearch);
  }

  // Leaves the lord nothing but these items.
  void stock(std::initializer_list<core::Reward> items) {
    // Walks a copy, because spend takes from the lord's own items during the loop.
    for (const auto& [id, count] : std::map(lord().items())) lord().spend({id, count});
    lord().giveAll(items);
  }

  void replyWithRewards(const std::array<int, 5>& states) {
    // The states are captured by value: the handler runs on a later request, when the caller's
    // array is gone.
    server().zone().on<request::CollectionReward>([states](practice::Session& s) {
      s.reply(practice::with<reply::CollectionRewards, state::getgift>(states));
    });
  }
};

TEST_F(Bag, StepsBackOneLevelAtATime) {
  EXPECT_TRUE(shows("已收集:" + std::to_string(lord().army.list(core::Kind::General).size())));
  shot("menu");
  tap(kEquipment);
  tap(tab(2));
  tap(tab(2));
  // Three taps make two requests, since tapping the tab already in view asks nothing.
  EXPECT_THAT(server().received<request::BagEquipment>(), SizeIs(2));
  EXPECT_TRUE(shows("Button/zuoqi2.png"));
  EXPECT_TRUE(shows("Thing/yizhuangbei.png"));
  shot("equipment");

  tap(pictureOf(1));
  EXPECT_EQ(server().received<request::BagEquipmentDetail>().at(0).equipment, state::bag_id[1]);
  EXPECT_TRUE(shows("Title/zhuangbeixinxi.png"));
  shot("equipment-card");
  tap(buttonOf(0));
  tap(tab(0));
  EXPECT_TRUE(shows("Button/zuoqi2.png")) << "the list under a card takes no taps";

  // The same point closes one level per tap: the card, then the list, then the bag itself.
  tap(kClose);
  EXPECT_FALSE(shows("Title/zhuangbeixinxi.png"));
  tap(kClose);
  EXPECT_TRUE(shows("Thing/font_wupin.png"));
  tap(kClose);
  EXPECT_EQ(screen(), "MainView");
}

TEST_F(Bag, TurnsAGeneralsSkillPages) {
  const int32_t leader = lord().army.leader();
  tap(kGenerals);
  // subKind counts from one and tabs from zero, so subKind 1 stands under tab(0).
  tap(tab(core::Good(leader).subKind() - 1));
  shot("generals");
  search(nameOf(leader));
  tap(pictureOf(0));
  const core::Skill star_skill(lord().army.unit(leader).skill);
  EXPECT_TRUE(shows(star_skill.name() + ":"));
  // This picture belongs to the list and is gone while the card is up, so seeing it at the end
  // proves that the card has closed.
  EXPECT_FALSE(shows("Thing/input.png"));
  shot("general-card");

  tap("Button/fujiangji2.png");
  EXPECT_TRUE(shows(core::Good(leader).skills(core::Role::Deputy).at(0)));
  EXPECT_TRUE(shows("0/"));
  EXPECT_FALSE(shows(star_skill.name() + ":"));
  tap("Button/zhujiangji2.png");
  EXPECT_TRUE(shows(star_skill.name() + ":"));
  shot("general-card-turned");
  tap("Button/queding2.png");
  EXPECT_TRUE(shows("Thing/input.png"));
}

TEST_F(Bag, HandsAnEntryToStrengtheningAndReturnsToItsList) {
  tap(kEquipment);
  tap(tab(3));
  const int32_t second = state::bag_id[1];
  tap(buttonOf(1));
  EXPECT_EQ(state::Streng, second);
  EXPECT_THAT(state::Bag_Str, ElementsAre(0, 0, 2, 3));
  EXPECT_EQ(screen(), "StrengthenView");
  EXPECT_TRUE(shows(core::Good(second).largePicture()));

  // The first step back must land on the tab and entry that were left. After the second, a newly
  // opened bag must start at its menu and not at the remembered list.
  back();
  EXPECT_TRUE(shows("Button/shipin2.png"));
  EXPECT_TRUE(shows(nameOf(second)));
  back();
  startOn("UserBagView");
  EXPECT_TRUE(shows("Thing/font_wupin.png"));
}

TEST_F(Bag, FiltersUntilTheListIsClosed) {
  tap(kEquipment);
  tap(kFilter);
  tap(box(0, 0));
  // Leaving the dialog by this button drops the tick, so the filter stays at zeros.
  tap("Button/fanhui.png");
  EXPECT_THAT(state::filter1, ElementsAre(0, 0, 0));

  tap(kFilter);
  for (const int row : {0, 1, 2}) tap(box(0, row));
  tap(box(1, 1));
  tap(box(2, 3));
  shot("filter");
  tap(kConfirm);
  // A 1 leaves that grade out of the list. Three boxes were ticked, yet the third stays 0, so the
  // list can't lose its last grade.
  EXPECT_THAT(state::filter1, ElementsAre(1, 1, 0)) << "the last grade stays in";
  EXPECT_THAT(state::filter2, ElementsAre(0, 0, 1, 0, 0)) << "the second row is wood";
  EXPECT_EQ(state::filter3, 3);

  tap(kFilter);
  // A second tap on the same box lifts the second column's choice, so that the rows can be judged
  // by grade.
  tap(box(1, 1));
  tap(kConfirm);
  tap(tab(1));
  EXPECT_THAT(grades(), ElementsAre(core::Grade::Common));
  tap(kClose);
  tap(kEquipment);
  EXPECT_THAT(grades(), testing::Contains(core::Grade::Famous));
}

TEST_F(Bag, ASearchIgnoresTheFiltersAndItsEndRestoresThem) {
  tap(kEquipment);
  // Taken before the filters are set, because they hide this entry and its name is needed for the
  // search.
  const std::string famous = nameOf(state::bag_id[0]);
  tap(kFilter);
  tap(box(0, 0));
  tap(box(0, 1));
  tap(kConfirm);

  search(famous);
  EXPECT_THAT(grades(), testing::Contains(core::Grade::Famous));
  tap(kSearchBox);
  game().type("?");
  // The drag makes the list move with "?" in the box; the rows must still be those of the earlier
  // search.
  drag(pictureOf(0), pictureOf(1));
  EXPECT_THAT(grades(), testing::Contains(core::Grade::Famous)) << "typing alone searches nothing";
  tap(kSearch);
  EXPECT_EQ(lastTip(), "没有可显示项");
  EXPECT_THAT(grades(), testing::IsEmpty());

  // Opening the filter and leaving it unchanged ends the search, and the two grades ticked earlier
  // are left out again.
  tap(kFilter);
  tap("Button/fanhui.png");
  EXPECT_THAT(grades(), ElementsAre(core::Grade::Common));
}

TEST_F(Bag, UsesOnlyTheItemThatWasTapped) {
  stock({{item::kGranary, 2}, {item::kBronzeTruce, 3}});
  const int rations = lord().food;
  tap(kItems);
  shot("items");
  tap(kFilter);
  EXPECT_EQ(lastTip(), "不能筛选!");

  // The first tap falls between picture and button, the second on a row with no entry, as the
  // stock fills two rows.
  tap({250, pictureOf(0).y});
  tap(buttonOf(3));
  EXPECT_THAT(server().received<request::UseItem>(), testing::IsEmpty());

  tap(buttonOf(0));
  tap(buttonOf(0));
  EXPECT_EQ(lastTip(), "获得15000军粮");
  // Two granaries give 15000 each. The second use removes their row, leaving one button and the
  // truce's count of 3.
  EXPECT_EQ(lord().food, rations + 30000);
  EXPECT_EQ(countOf("Button/shiyong3.png"), 1);
  EXPECT_TRUE(game().peek().find("3"));
  EXPECT_FALSE(shows("粮仓"));
}

TEST_F(Bag, KeepsItsPlaceWhenAnItemIsUsedAndOnlyShowsTheOthers) {
  tap(kItems);
  // Pulls the list up by three rows. If using an item rebuilt the list at its top, the granary
  // would come back into view.
  drag(pictureOf(3), pictureOf(0));
  tap(buttonOf(0));
  EXPECT_EQ(lord().count(item::kSmallEnergyPill), 11);
  EXPECT_FALSE(shows("粮仓"));

  tap(tab(3));
  tap(buttonOf(0));
  // The one request is from the earlier use; the button under this tab sends none.
  EXPECT_THAT(server().received<request::UseItem>(), SizeIs(1));
  shot("others");
  tap(pictureOf(0));
  EXPECT_TRUE(shows(core::Good(state::bag_id[0]).description()));
  shot("item-card");
  tap(kClose);
  EXPECT_FALSE(shows("Title/wupinxinxi.png")) << "the list's own close button steps back too";
  EXPECT_TRUE(shows("Button/qita2.png"));
}

TEST_F(Bag, DecomposesASoul) {
  tap(kItems);
  tap(tab(2));
  const int32_t soul = state::bag_id[0];
  shot("souls");
  tap(pictureOf(0));
  EXPECT_TRUE(shows("极为罕见的" + nameOf(soul) + "魔灵"));
  shot("soul-card");
  tap(kConfirm);

  tap(buttonOf(0));
  EXPECT_TRUE(shows("确定分解" + nameOf(soul) + "魔灵?"));
  shot("decompose");
  // With the question still open, neither this tap nor the cancel button may cost a soul.
  tap(kClose);
  tap("Button/fanhui.png");
  EXPECT_EQ(lord().count(soul), 2);

  // Counted beforehand so that the expected tip follows from the real yield, whatever it is.
  const int stones = lord().count(item::kDemonSpiritStone);
  tap(buttonOf(0));
  tap(kConfirm);
  EXPECT_EQ(lastTip(),
            "恭喜主公获得魔灵石*" + std::to_string(lord().count(item::kDemonSpiritStone) - stones));
  tap(buttonOf(0));
  tap(kConfirm);
  EXPECT_EQ(lord().count(soul), 0);
  EXPECT_FALSE(shows("Button/fenjie.png"));
}

TEST_F(Bag, ProclaimsOnlyAGoodYield) {
  // A general's soul has his id plus kSoulOffset.
  stock({{lord().army.leader() + core::kSoulOffset, 4}});
  tap(kItems);
  tap(tab(1));
  for (const auto& [stones, scroll] : {std::pair{10, "juanzhou"}, {20, "juanzhou:20"}, {21, "juanzhou:21"}}) {
    server().zone().on<request::Decompose>([stones](practice::Session& s) {
      s.reply(practice::with<reply::Decompose, state::fenjienum>(stones));
    });
    tap(buttonOf(0));
    tap(kConfirm);
    // A yield of 10 must bring no scroll, while 20 and 21 must show theirs.
    EXPECT_EQ(game().peek().shows(scroll), stones > 10) << stones;
  }
}

TEST_F(Bag, ClaimsEachRewardOnce) {
  const int stones = lord().count(item::kStarSoulStone);
  tap(kRewards);
  tap({374, 312});
  EXPECT_EQ(lastTip(), "领取成功!获得星魂石X3!");
  shot("rewards");
  tap({374, 312});
  EXPECT_EQ(lastTip(), "已领取!");
  tap({374, 648});
  EXPECT_EQ(lastTip(), "尚未达成领取条件!");
  EXPECT_EQ(lord().count(item::kStarSoulStone), stones + 3);
  // Opening the rewards and the first claim make the two requests; both refusals are decided
  // without the server.
  EXPECT_THAT(server().received<request::CollectionReward>(), SizeIs(2));
  tap(kClose);
  EXPECT_TRUE(shows("Thing/font_wupin.png"));
}

TEST_F(Bag, ActsOnAnEarlyReplyOnceItIsBuilt) {
  // With the summary unanswered, the reopened screen isn't built yet. The rewards reply must be
  // kept until BagCounts arrives and then open the rewards over the menu.
  server().zone().silence<request::BagSummary>();
  startOn("UserBagView");
  server().pushBody(reply::CollectionRewards{}.body());
  settle();
  EXPECT_FALSE(shows("Title/jiangli.png"));
  server().pushBody(reply::BagCounts{}.body());
  settle();
  EXPECT_EQ(countOf("Button/weidacheng.png"), 5);
  tap(kClose);
  EXPECT_TRUE(shows("Thing/font_wupin.png"));
}

TEST_F(Bag, CountsTheGoldKeysAsGold) {
  replyWithRewards({2, 2, 2, 2, 1});
  tap(kRewards);
  // The expected pair is fixed before the claim: the first count unchanged, the second up by 2.
  const std::pair keys(state::yys_num, state::jys_num + 2);
  tap("Button/lingqu.png");
  EXPECT_EQ(std::pair(state::yys_num, state::jys_num), keys);
}

TEST_F(Bag, WaitsForItsReplyButTheBottomBarStillWorks) {
  server().zone().silence<request::BagGeneralDetail>();
  tap(kGenerals);
  tap(pictureOf(0));
  // With the detail unanswered these taps must do nothing: the tab stays and no second request
  // goes out.
  for (const Point at : {tab(1), pictureOf(1), kClose}) tap(at);
  EXPECT_TRUE(shows("Button/shuguo2.png"));
  EXPECT_THAT(server().received<request::BagGeneralDetail>(), SizeIs(1));
  tap({55, 760});
  EXPECT_EQ(screen(), "MainView");
}

}  // namespace
