// A new lord from the launch to the end of the teaching, tapping only where the pointer stands.
#include "core/rules/teaching.h"

#include "core/state/handover.h"
#include "core/state/lord.h"
#include "practice_server/world/lord.h"
#include "support/journey.h"

namespace {

using engine::Point;

class WholeTeaching : public Journey, public testing::WithParamInterface<int> {
 protected:
  void becomeALord(int faction) {
    start({.account = "new"});
    waitFor("请进入账号所在区");
    tap({240, 265});
    waitFor("AFirstName");
    waitFor("输入昵称");
    tap({63 + 117 * faction, 500});
    tap({240, 626});
    game().type("卧龙");
    tap("Button/kaiqizhengcheng.png");
    waitFor("MainView");
  }

  std::optional<Point> pointer() {
    for (const drive::Seen& seen : game().peek().animations) {
      if (seen.what.starts_with("xingshou:")) return seen.at;
    }
    return std::nullopt;
  }

  void followThePointer() {
    for (int taps = 0; state::isteach; ++taps) {
      ASSERT_LT(taps, 100) << "stuck at step " << state::newplayer_teach_step << " on " << game().peek();
      waitUntil([&] { return pointer().has_value(); }, 120);
      settle();
      if (const std::optional<Point> at = pointer()) {
        shot(testing::PrintToString(100 + taps) + "-step-" + std::to_string(state::newplayer_teach_step));
        last_step = state::newplayer_teach_step;
        tap(*at);
      }
    }
  }

  int last_step = 0;
};

TEST_P(WholeTeaching, EndsWithTheServerAgreeing) {
  becomeALord(GetParam());
  followThePointer();
  EXPECT_EQ(last_step, 39);
  EXPECT_EQ(screen(), "TaskView");

  back();
  practice::Lord& lord = server().lord("new");
  const int32_t general = core::kTeachingGenerals[GetParam()];
  EXPECT_FALSE(lord.inTeaching);
  EXPECT_EQ(state::hero[0], general);
  EXPECT_EQ(lord.army.seats[0].equipment[0], core::kTeachingWeapon);
  EXPECT_EQ(lord.army.unit(general).post, core::kTeachingPost);
  EXPECT_GT(lord.army.unit(general).level, 1);
  EXPECT_TRUE(shows("卧龙"));
  EXPECT_TRUE(shows(std::to_string(lord.army.power())));
}

INSTANTIATE_TEST_SUITE_P(, WholeTeaching, testing::Range(0, 4));

}  // namespace
