/*
 * Opens the sign-in screen with its daily wheel, new zone's gift and notices, and checks what a
 * lord can do there and what he receives. Changes to the server's lord or handlers come before the
 * step that asks for them, since the screen shows what the replies brought.
 */
#include "core/protocol/replies/entry.h"
#include "core/state/shared.h"
#include "practice_server/zone.h"
#include "screens/entry/notice_board/notices.h"
#include "support/journey.h"

namespace screens::entry {
namespace {

constexpr Point kCloseMark{451, 67};
constexpr Point kBesideTheButton{240, 565};
constexpr std::string_view kCard = "Title/shouhuojiangli.png";

class NoticeBoard : public Journey {
 protected:
  size_t spins() { return server().received<request::SpinDailyWheel>().size(); }
};

TEST_F(NoticeBoard, TheFirstLoginOfTheDaySpinsTheWheelOnce) {
  startOn("SigninView");
  game().wait(1);
  shot("signin-wheel");
  // Neither the close mark nor the back key may leave before the wheel has been spun.
  tap(kCloseMark);
  back();
  EXPECT_EQ(screen(), "SigninView");

  tap(kBesideTheButton);
  EXPECT_TRUE(shows("yuan2.png"));
  tap(kBesideTheButton);
  tap("Button/chouqu.png");
  waitFor(kCard);
  // Of the three taps only the one on the button asks for a spin.
  EXPECT_EQ(spins(), 1);
  // The card must show the item at the place that the server chose.
  EXPECT_EQ(state::inter_id1, state::shop_res_id.at(state::shop_get_tag));

  tap("Button/queding.png");
  shot("signin-board");
  EXPECT_FALSE(shows("Button/chouqu.png"));
  tap({55, 760});
  EXPECT_EQ(screen(), "MainView");

  // On a second visit that day there is no wheel, so the close mark leaves at once.
  startOn("SigninView");
  EXPECT_FALSE(shows("Button/chouqu.png"));
  tap(kCloseMark);
  EXPECT_EQ(screen(), "MainView");
}

TEST_F(NoticeBoard, ANewZonesGiftIsClaimedWithOneTap) {
  start();
  server().lord().daysToMainCity = 5;
  startOn("SigninView");
  shot("signin-gift");
  EXPECT_TRUE(shows("幸运转盘"));
  tap({240, 540});
  EXPECT_TRUE(shows(kCard));
  EXPECT_TRUE(server().lord().army.find(state::shop_res_id[1]));
}

TEST_F(NoticeBoard, AWinnerOffTheRingStillEndsInTheCard) {
  startOn("SigninView");
  // Place 12 is not on the ring, so the wheel has nowhere to stop, yet the reward must still be
  // shown.
  server().zone().on<request::SpinDailyWheel>(
      [](practice::Session& s) { s.reply(practice::with<reply::SigninSpin, state::shop_get_tag>(12)); });
  tap("Button/chouqu.png");
  game().wait(1);
  EXPECT_TRUE(shows(kCard));
}

TEST_F(NoticeBoard, LongNoticesPushTheNextOneDown) {
  start();
  server().zone().on<request::Notices>([](practice::Session& s) {
    auto board = practice::with<reply::NoticeBoard, state::signin_num>(4);
    for (int i = 0; const int bytes : {0, 60, 120, 10}) {
      board.set<state::signin_title>(i, core::u2a(fmt::format("title{}", i)));
      // The index rises only here, so that title and content of one notice share it.
      board.set<state::signin_content>(i++, core::u2a(std::string(bytes, 'x')));
    }
    s.reply(board);
  });
  startOn("SigninView");
  const auto top = [&](int i) { return game().peek().find(fmt::format("title{}", i)).value().y; };
  // Contents of 0, 60 and 120 bytes take 100, 120 and 140 points, so the longer a text, the lower
  // the next title.
  EXPECT_EQ((std::vector{top(1) - top(0), top(2) - top(1), top(3) - top(2)}),
            (std::vector<float>{100, 120, 140}));
  EXPECT_EQ(heightOf(receivedNotices()), 540);

  // A count beyond what the board holds is cut to 12.
  state::signin_num = 99;
  EXPECT_EQ(receivedNotices().size(), 12);
}

}  // namespace
}  // namespace screens::entry
