/*
 * Composes items from shards and checks the shard counts, the scroll that plays on success and the
 * list's position. Taps go to fixed places, so a test that drags the list has to reckon with the
 * shift.
 */
#include "core/protocol/requests/growth.h"
#include "core/state/growth.h"
#include "practice_server/zone.h"
#include "support/journey.h"

namespace {

namespace item = core::item;

constexpr engine::Point kCloseMark{451, 67};
constexpr std::string_view kScroll = "juanzhou:14";

constexpr engine::Point buttonOf(int row) { return {373, 189 + 140 * row}; }

class Composing : public Journey {};

TEST_F(Composing, ATreasureIsThenUnlockedInTheHandbook) {
  start({.account = "new", .signed_in = true});
  practice::Lord& lord = server().lord("new");
  const core::Good stone(item::kLargePrayerStone);
  // Reopens the handbook at each call, so the two counts compare fresh pages.
  const auto locksAmongTreasures = [this] {
    startOn("HandbookView");
    tap({365, 480});
    tap("Button/qita1.png");
    return std::ranges::count(game().peek().pictures, "Handbook/lock_handbook.png", &drive::Seen::what);
  };
  const auto locks = locksAmongTreasures();

  lord.give({item::kLargePrayerShard, 15});
  startOn("ComposeView");
  shot("compose");
  // Moves the list up by 140, exactly one row, so buttonOf(1) now hits the third row.
  drag({150, 400}, {150, 260});
  tap(buttonOf(1));
  EXPECT_TRUE(shows(kScroll));
  EXPECT_EQ(lord.count(stone.id()), 1);
  tap(kCloseMark);
  EXPECT_EQ(screen(), "ComposeView") << "while the scroll plays";
  game().wait(2);
  tap(buttonOf(1));
  EXPECT_EQ(lastTip(), "碎片数量不足,无法合成!");
  EXPECT_FALSE(shows(core::Good(item::kDecreeShard).name())) << "the list has stayed where it was";

  EXPECT_EQ(locksAmongTreasures(), locks - 1);
  tap(stone.smallPicture());
  EXPECT_TRUE(shows(stone.largePicture()));
}

TEST_F(Composing, ARefusalShowsTheCountsWithoutTheScroll) {
  startOn("ComposeView");
  // Spent behind the open screen's back: the first tap still relies on the old count, and the
  // refusal brings the true one, 5.
  server().lord().spend({item::kDecreeShard, 7});
  tap(buttonOf(0));
  EXPECT_FALSE(shows(kScroll));
  EXPECT_EQ(state::com_num[0], 5);
  tap(buttonOf(0));
  EXPECT_EQ(lastTip(), "碎片数量不足,无法合成!");
}

TEST_F(Composing, AButtonUnderTheTitleTakesNoTouch) {
  startOn("ComposeView");
  // Shifts the first button from y 189 to 99. A tap at 100 falls on the part beneath the title,
  // one at 120 on the part still exposed.
  drag({150, 400}, {150, 310});
  tap({373, 100});
  EXPECT_THAT(server().received<request::Compose>(), testing::IsEmpty());
  tap({373, 120});
  EXPECT_EQ(server().lord().timesEver(practice::Deed::ComposeDecree), 1);
}

}  // namespace
