/*
 * Browses the handbook from its categories through lists to cards, and counts the locks drawn over
 * entries not yet collected. Lists come from the server by request, and the last test holds one
 * back to see which taps are ignored meanwhile. A fresh account is used where the collection must
 * be nearly empty.
 */
#include <fmt/core.h>

#include "core/protocol/requests/growth.h"
#include "practice_server/zone.h"
#include "support/journey.h"

namespace {

using core::Kind;

constexpr engine::Point kCloseMark{451, 67};
constexpr engine::Point kDeputyTab{425, 345};

class Handbook : public Journey {
 protected:
  void openCategory(int category) { tap({365, 196 + 142 * category}); }
  // Four entries to a row, counted from 0 at the top left of the visible part: index 5 is row 1,
  // column 1, at {187, 346}.
  void tapEntry(int index) { tap({83 + 104 * (index % 4), 230 + 116 * (index / 4)}); }
  void scrollToEnd() {
    for (int i = 0; i < 5; ++i) drag({240, 690}, {240, 200});
  }
  // Counts the locks drawn at the moment, not those of the whole list.
  int locks() {
    return static_cast<int>(
        std::ranges::count(game().peek().pictures, "Handbook/lock_handbook.png", &drive::Seen::what));
  }
};

TEST_F(Handbook, AGeneralsCardShowsHisCollectedVariantsAndBothSkillLists) {
  start({.account = "new", .signed_in = true});
  const core::Good general(core::Entry::list(Kind::General, 2).at(2).listedId());
  server().lord("new").give({practice::withElement(general.id(), static_cast<int>(core::Element::Water))});
  startOn("HandbookView");
  shot("handbook-summary");
  EXPECT_TRUE(shows("数量:2/126"));

  openCategory(0);
  tap("Button/weiguo1.png");
  tap("Button/weiguo2.png");
  shot("handbook-generals");
  // One request for opening the category and one for the first tab tap; tapping the tab already
  // selected asks for nothing.
  EXPECT_EQ(server().received<request::HandbookGenerals>().size(), 2U);
  EXPECT_EQ(locks(), 19) << "of the twenty in view";

  tap({240, 230});  // An edge belongs to the entry on its right.
  shot("handbook-general");
  EXPECT_TRUE(shows(general.largePicture()));
  EXPECT_TRUE(shows("wuxing_shui3"));
  EXPECT_FALSE(shows("wuxing_mu3"));
  // The card shows twice the base attack as both ends of the range: 30 would read 60-60.
  EXPECT_TRUE(shows(fmt::format("{0}-{0}", 2 * general.attack())));
  const std::string main_line = general.skills(core::Role::Main).at(0);
  EXPECT_TRUE(shows(main_line));
  tap(kDeputyTab);
  EXPECT_TRUE(shows(general.skills(core::Role::Deputy).at(0)));
  EXPECT_FALSE(shows(main_line));

  tap(kCloseMark);
  tapEntry(0);
  EXPECT_TRUE(shows("jianglingxinxi")) << "a locked entry opens too";
  // The element of the card seen before must not linger on this one.
  EXPECT_FALSE(shows("wuxing_shui3"));
  // One tap each for the card, the list and the handbook itself.
  for (int i = 0; i < 3; ++i) tap(kCloseMark);
  EXPECT_EQ(screen(), "MainView");
}

TEST_F(Handbook, EquipmentAndItemsHaveCardsOfTheirOwn) {
  start({.account = "new", .signed_in = true});
  server().lord("new").give({core::item::kSmallPrayerStone});
  startOn("HandbookView");
  openCategory(1);
  tap("Button/shipin1.png");
  tapEntry(1);
  shot("handbook-jewel");
  EXPECT_TRUE(shows("+2:"));
  tap("Button/fanhui.png");
  tap(kCloseMark);

  openCategory(2);
  EXPECT_EQ(locks(), 8);
  tap("Button/qita1.png");
  shot("handbook-items");
  EXPECT_EQ(locks(), 19);
  tapEntry(0);
  shot("handbook-item");
  EXPECT_TRUE(shows("Equip_Big/Things/xqds"));
}

TEST_F(Handbook, TheSlotsAfterTheLastGeneralsSkillAreEmpty) {
  startOn("HandbookView");
  openCategory(3);
  scrollToEnd();
  shot("handbook-skills");
  // In the grid of tapEntry, x 290 is column 2, just past the last entry, and x 190 is column 1,
  // where skill 33 stands.
  tap({290, 650});
  EXPECT_FALSE(shows("jinengxinxi"));
  tap({190, 650});
  shot("handbook-skill");
  EXPECT_TRUE(shows(core::Skill(33).description() + "3%"));
}

TEST_F(Handbook, TakesNoTapWhileAListIsAwaited) {
  startOn("HandbookView");
  openCategory(1);
  // Opening the category was already answered, so of the two requests counted below just the first
  // tab's stays pending. The second tab, the entry and the close mark do nothing.
  server().zone().silence<request::HandbookEquipment>();
  tap("Button/fangju1.png");
  tap("Button/zuoqi1.png");
  tapEntry(0);
  tap(kCloseMark);
  EXPECT_EQ(server().received<request::HandbookEquipment>().size(), 2U);
  EXPECT_FALSE(shows("zhuangbeixinxi"));
  EXPECT_TRUE(shows("Title/zhuangbeitujian.png"));
}

}  // namespace
