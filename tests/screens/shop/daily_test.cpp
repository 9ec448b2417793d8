/*
 * Claims rewards for daily tasks. Tests mark a task as done on the server with did(), open the
 * list and tap its claim buttons by visible row. The main screen's counter, state::main_everyday,
 * is refreshed when that screen opens.
 */
#include <fmt/core.h>

#include "core/protocol/requests/shop.h"
#include "core/state/entry.h"
#include "practice_server/zone.h"
#include "support/journey.h"

namespace screens::shop {
namespace {

namespace item = core::item;
using engine::Point;

// Rows count from 0 at the top of what is visible: row 4 is at y 625.
constexpr Point claimButton(int visible_row) { return {371, 177 + 112 * visible_row}; }

class DailyTasks : public Journey {
 protected:
  void scrollToTheEnd() {
    for (int i = 0; i < 3; ++i) drag({150, 680}, {150, 130});
  }
};

TEST_F(DailyTasks, AnOpenedBoxIsRewardedOnceADay) {
  start();
  EXPECT_EQ(state::main_everyday, 0);
  server().lord().did(practice::Deed::OpenBox);
  startOn("MainView");
  EXPECT_EQ(state::main_everyday, 1);

  startOn("EveryDayView");
  shot("daily-done");
  const int shards = server().lord().count(item::kSmallPrayerShard);
  // Row 0 is not done, row 4 is the opened box, and its second claim is refused. The shards
  // therefore grow by 3 once.
  for (const auto& [row, tip] :
       {std::pair{0, "主公,未达成领取条件!"}, {4, "领取成功!"}, {4, "主公,已经领取过奖励!"}}) {
    tap(claimButton(row));
    EXPECT_EQ(lastTip(), tip);
  }
  shot("daily-claimed");
  EXPECT_EQ(server().lord().count(item::kSmallPrayerShard), shards + 3);
  back();
  EXPECT_EQ(state::main_everyday, 0);

  server().advance(std::chrono::days(1));
  startOn("EveryDayView");
  EXPECT_FALSE(shows("Thing/complete.png"));
}

TEST_F(DailyTasks, AClaimWaitsForItsReplyAndTheBarStillLeaves) {
  start();
  server().lord().did(practice::Deed::InteriorOrder);
  server().zone().silence<request::ClaimDailyTask>();
  startOn("EveryDayView");
  tap(claimButton(0));
  tap(claimButton(0));
  // The second tap is dropped while the first claim is pending, and the row is not marked as
  // claimed before the reply.
  EXPECT_EQ(server().received<request::ClaimDailyTask>().size(), 1);
  EXPECT_FALSE(shows("Button/yilingqu.png"));
  tap(Point{425, 715});
  EXPECT_EQ(screen(), "ShopView");
}

TEST_F(DailyTasks, TheTerritoryTasksWaitForTheMainCity) {
  start();
  for (const int days : {0, 3}) {
    // Sets the client's countdown before the list opens; the territory tasks appear at 0 and stay
    // hidden at 3.
    state::main_count_down = days;
    startOn("EveryDayView");
    scrollToTheEnd();
    shot(fmt::format("daily-end-{}", days));
    EXPECT_TRUE(shows("[定军山]"));
    EXPECT_EQ(bool(shows("[领地]")), days == 0);
  }
}

}  // namespace
}  // namespace screens::shop
