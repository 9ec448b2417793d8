/*
 * Buys official posts with merit, tier by tier, and checks what opens, what is refused and where
 * the screen leads. Higher tier numbers come first: a tier opens once the one numbered above it is
 * complete. startLacking() prepares such a border, and buy() selects a post by name and confirms
 * the purchase.
 */
#include "core/rules/posts.h"

#include "core/protocol/replies/growth.h"
#include "core/protocol/requests/growth.h"
#include "practice_server/zone.h"
#include "support/journey.h"

namespace {

constexpr engine::Point kCivilTab{372, 220};
constexpr engine::Point kBuy{370, 660};
constexpr std::string_view kScroll = "juanzhou:1";

class Posts : public Journey {
 protected:
  practice::Lord& lord() { return server().lord(); }

  void startLacking(int tier, int lacking) {
    start();
    // Grants the given tier and those before it except for one post. With (6, 2710), buying 2710
    // completes tier 6 and opens tier 5.
    for (const core::Post& post : core::allPosts()) {
      if (post.tier() >= tier && post.id != lacking) lord().army.posts.insert(post.id);
    }
    startOn("BuyJobView");
  }

  void buy(std::string_view name) {
    tap(name);
    tap(kBuy);
    shot("posts-confirm");
    tap("Button/queding.png");
  }
};

TEST_F(Posts, TheLastPostOfATierOpensTheNext) {
  startLacking(6, 2710);
  tap("Button/blood.png");
  tap(kBuy);
  EXPECT_EQ(lastTip(), "该官职已获取");
  tap({70, 615});
  EXPECT_EQ(lastTip(), "上一级官职全部获取后开启");

  tap(kCivilTab);
  shot("posts-civil");
  buy("太常掾");
  EXPECT_EQ(lord().exploit, 20'000 - 190);
  EXPECT_TRUE(shows(kScroll));
  EXPECT_TRUE(shows("伏波将军"));
  EXPECT_TRUE(shows("消耗1300"));
  tap(kBuy);
  EXPECT_FALSE(shows("是否购买官职")) << "while the scroll plays";

  game().wait(1);
  // An empty slot: the tap must leave the selected post as it was.
  tap({200, 520});
  EXPECT_TRUE(shows("兵力: 1200")) << "this tier has no ninth post";
  shot("posts-next");
  tap({70, 675});
  EXPECT_TRUE(shows("偏将军"));
  EXPECT_TRUE(shows("该官职已获取"));
}

TEST_F(Posts, MeritMustCoverTheCostEvenOfTheVeryLast) {
  start();
  // One short of the 88,000 that the post costs. The refusal comes from the server, as the single
  // request shows, and one more point of merit leaves exactly 0 after the purchase.
  lord().exploit = 87'999;
  for (const core::Post& post : core::allPosts()) lord().army.posts.insert(post.id);
  lord().army.posts.erase(1105);
  startOn("BuyJobView");
  buy("卫将军");
  EXPECT_EQ(lastTip(), "功勋不足");
  EXPECT_EQ(server().received<request::BuyPost>().size(), 1U);

  ++lord().exploit;
  startOn("BuyJobView");
  buy("卫将军");
  EXPECT_EQ(lord().exploit, 0);
  EXPECT_TRUE(shows(kScroll));
  EXPECT_TRUE(shows("该官职已获取"));
}

TEST_F(Posts, ARefusalOrAnUnknownTierIsNotCelebrated) {
  startLacking(5, 1608);
  // Taken away after the screen has opened. The post must stay on offer at its price.
  lord().exploit = 0;
  buy("征虏将军");
  EXPECT_FALSE(shows(kScroll));
  EXPECT_TRUE(shows("消耗910"));

  // A reply naming tier 8 must neither replace the open tier, 5, nor start the scroll.
  server().pushBody(practice::with<reply::BuyPost, state::gzkq>(8).body());
  settle();
  EXPECT_EQ(state::gzkq, 5);
  EXPECT_FALSE(shows(kScroll));
}

TEST_F(Posts, TheTeachingBuysTheSecondPostAndTakesNoOtherTouch) {
  start({.account = "new", .signed_in = true});
  state::isteach = true;
  state::newplayer_teach_step = 22;
  startOn("BuyJobView");
  // While teaching, the tab, the bar and the back key are ignored, and so is the cancel button
  // further on; otherwise the step would not reach 25.
  tap(kCivilTab);
  tap({55, 760});
  back();
  tap("羽林郎将");
  tap(kBuy);
  tap("Button/fanhui.png");
  tap("Button/queding.png");
  shot("posts-teaching");
  EXPECT_EQ(state::newplayer_teach_step, 25);
  EXPECT_TRUE(shows(kScroll));
  EXPECT_TRUE(shows("恭喜主公"));
  EXPECT_TRUE(server().lord("new").army.posts.contains(1702));
  EXPECT_EQ(server().received<request::BuyPost>().size(), 1U);

  tap({354, 760});
  EXPECT_EQ(screen(), "BuyJobView");
  tap({278, 760});
  EXPECT_EQ(screen(), "ArmyView");
  EXPECT_EQ(state::newplayer_teach_step, 25);
}

TEST_F(Posts, EveryWayOutButToWarStartsTheCitysMusic) {
  const auto cityMusicAfter = [this](engine::Point exit) {
    startOn("BuyJobView");
    // Uses up what was heard so far, so that the second see() tells of the exit alone.
    game().see();
    tap(exit);
    EXPECT_NE(screen(), "BuyJobView");
    return std::ranges::count(game().see().sounds, "music/music_ogg/background.ogg") > 0;
  };
  EXPECT_TRUE(cityMusicAfter({451, 107}));
  EXPECT_TRUE(cityMusicAfter({203, 760}));
  EXPECT_FALSE(cityMusicAfter({354, 760}));
}

}  // namespace
