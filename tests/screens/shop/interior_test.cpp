/*
 * Checks the screen on which orders are issued for tokens, from a tap through the scroll to the
 * reward card or tip. startWith() sets exact stocks before the page opens, and answerOrdersWith()
 * fixes the prize where the server's own draw would vary. Prizes reach the tests through
 * state::inter_id1, where 0 means that no card follows. The teaching test runs the same page in
 * lessons, which report progress and issue no real orders.
 */
#include <fmt/core.h>

#include "core/protocol/replies/shop.h"
#include "core/protocol/requests/shop.h"
#include "core/rules/teaching.h"
#include "core/tables/good.h"
#include "practice_server/zone.h"
#include "screens/common/winnings.h"
#include "support/journey.h"

namespace screens::shop {
namespace {

namespace item = core::item;
using engine::Point;
using Stage = request::TeachingProgress::Stage;

constexpr Point kIssue{122, 674};
constexpr Point kBackCorner{451, 192};
constexpr Point kArmyTab{277, 760};
constexpr std::string_view kCard = "Title/shouhuojiangli.png";
constexpr std::string_view kUse = "Button/shiyong2.png";

constexpr Point orderRow(int slot) { return {70, 303 + 60 * slot}; }

class Interior : public Journey {
 protected:
  // Spending what the lord holds before giving makes the number of decrees exact. All this happens
  // before the tap, so the page opens with these stocks.
  void startWith(int tokens, int decrees) {
    start();
    practice::Lord& lord = server().lord();
    lord.token = tokens;
    lord.spend({item::kDecree, lord.count(item::kDecree)});
    lord.give({item::kDecree, decrees});
    tap("Button/neizheng.png");
  }

  int tokensShown() {
    return std::ranges::count(game().peek().pictures, "Thing/thing_token.png", &drive::Seen::what);
  }

  // Replaces the whole handling of an order: no token is taken and nothing is credited on the
  // server, the reply just names the prize.
  void answerOrdersWith(practice::Prize prize) {
    server().zone().on<request::IssueOrder>([prize](practice::Session& s) {
      reply::InteriorOrder result;
      fillPrize(result, prize);
      s.reply(result);
    });
  }
};

TEST_F(Interior, SixOrdersADecreeAndAnotherOrder) {
  startWith(6, 1);
  using enum RewardKind;
  int cards = 0;
  // slot is raised within the first tap, so from there on it counts the orders issued: after the
  // first, 6 - 1 = 5 icons are left.
  for (int slot = 0; const RewardKind kind : {General, Unknown, Weapon, Armour, Mount, Jewel}) {
    tap(orderRow(slot++));
    shot(fmt::format("interior-{}", slot));
    tap(kIssue);
    EXPECT_EQ(tokensShown(), 6 - slot);
    // An order may bring no item. Its token is spent all the same, but there is no card to wait
    // for or close.
    if (state::inter_id1 == 0) continue;
    EXPECT_EQ(rewardKindOf(state::inter_id1), kind);
    shot("interior-scroll");
    waitFor(kCard);
    shot("interior-card");
    tap("Button/queding.png");
    ++cards;
  }
  // Without a lower bound the loop could pass with no card checked at all.
  EXPECT_GE(cards, 3);

  // The tokens are used up, so this tap opens the decree dialog instead of ordering. The decree
  // refills all six, and the next order leaves 5 and is the seventh of the day.
  tap(kIssue);
  shot("interior-decree");
  tap(kUse);
  EXPECT_EQ(tokensShown(), 6);
  EXPECT_EQ(server().lord().count(item::kDecree), 0);
  tap(kIssue);
  EXPECT_EQ(server().lord().token, 5);
  EXPECT_EQ(server().lord().timesToday(practice::Deed::InteriorOrder), 7);
}

TEST_F(Interior, WithNoDecreeTheDialogStaysAndGuardsWhatIsUnderIt) {
  startWith(0, 0);
  tap(kIssue);
  // These points lie under the dialog or do nothing without a decree. The first order's background
  // must stay, although orderRow(5) is tapped.
  for (const Point at : {Point{135, 475}, orderRow(5), Point{451, 170}, Point{358, 674}}) tap(at);
  EXPECT_TRUE(shows(kUse));
  EXPECT_TRUE(shows("Background/p1.png"));
  EXPECT_TRUE(server().received<request::SpendDecree>().empty());
  EXPECT_TRUE(server().received<request::IssueOrder>().empty());

  tap("Button/fanhui.png");
  tap(kBackCorner);
  EXPECT_EQ(screen(), "MainView");
}

TEST_F(Interior, EveryResultLeavesTheScreenUsable) {
  startWith(6, 0);
  answerOrdersWith({});
  tap(kIssue);
  EXPECT_EQ(lastTip(), "主公,这次运气不好,什么也没捞到...");

  // The page must show the server's 123456 and not add the tip's 700 itself, as the prepared
  // handler credits nothing.
  server().lord().food = 123456;
  answerOrdersWith({.insteadCount = 700});
  tap(kIssue);
  EXPECT_EQ(lastTip(), "城中百姓辛勤耕耘,获得了大丰收!军粮+700");
  EXPECT_TRUE(shows("123456"));

  answerOrdersWith({.id = 99999999});
  tap(kIssue);
  tap(kIssue);  // under the scroll
  waitFor(kCard);
  tap("Button/queding.png");

  server().zone().silence<request::IssueOrder>();
  tap(kIssue);
  tap(kIssue);
  // Six taps, four requests: the one under the scroll and the one made while an answer is awaited
  // are not sent.
  EXPECT_EQ(server().received<request::IssueOrder>().size(), 4);
}

TEST_F(Interior, TheOrderDecidesTheCardsWordsAndOnlyOrdersTakeTokenIcons) {
  startWith(3, 0);
  // The prize is a weapon, but the order in slot 3 is the one for armour, and the card's words
  // must follow the order.
  answerOrdersWith({.id = core::kTeachingWeapon});
  // Raised after the page has opened with three icons. The new figure must not add icons.
  server().lord().token = 6;
  tap(orderRow(3));
  for (const int icons : {2, 2}) {  // the second order takes the sixth icon, which is not shown
    tap(kIssue);
    waitFor("我军工匠缝制出");
    tap("Button/queding.png");
    EXPECT_EQ(tokensShown(), icons);
  }
}

TEST_F(Interior, TeachingBringsAGeneralHisBladeAndAHarvest) {
  start();
  state::isteach = true;
  state::newplayer_chocity = 2;
  const std::string general = core::Good(23110070).name();
  const struct {
    int step;
    std::optional<int> slot;
    int32_t prize;
    std::string words;
    int last_step;
  } visits[] = {{4, std::nullopt, 23110070, "寻访到名将【" + general, 5},
                {8, 2, 11110030, "为【" + general, 10},
                {12, 1, 0, "军粮增加20000", 14}};

  // Each visit starts at step and must end at last_step, as from 8 to 10. The step is set before
  // the screen opens, and the taps on other controls must leave it alone.
  for (const auto& [step, slot, prize, words, last_step] : visits) {
    state::newplayer_teach_step = step;
    startOn("InteriorView");
    for (const Point at : {kBackCorner, orderRow(4), kArmyTab, Point{358, 674}}) tap(at);
    back();
    ASSERT_EQ(screen(), "InteriorView");
    EXPECT_EQ(state::newplayer_teach_step, step);
    EXPECT_EQ(state::money, 0);

    if (slot) tap(orderRow(*slot));
    EXPECT_TRUE(shows(fmt::format("Background/p{}.png", slot.value_or(0) + 1)));
    tap(kIssue);
    waitFor(words);
    shot(fmt::format("interior-teaching-{}", last_step));
    tap(Point{240, 623});  // the card's button
    // When there is a prize, the card is still up after the tap on its button; in a lesson it is
    // the army tab that leads on.
    EXPECT_EQ(bool(shows(kCard)), prize != 0);
    EXPECT_EQ(state::inter_id1, prize);
    EXPECT_EQ(state::newplayer_teach_step, last_step);
    tap(kArmyTab);
    EXPECT_EQ(screen(), "ArmyView");
  }

  std::vector<Stage> stages;
  for (const auto& report : server().received<request::TeachingProgress>()) stages.push_back(report.stage);
  EXPECT_EQ(stages, (std::vector{Stage::FirstOrder, Stage::SecondOrder, Stage::ThirdOrder}));
  EXPECT_TRUE(server().received<request::IssueOrder>().empty());
}

}  // namespace
}  // namespace screens::shop
