#include <limits>

#include "core/protocol/registry.h"
#include "journeys/monkey.h"
#include "support/journey.h"

namespace {

using monkey::Monkey;

class OnEveryScreen : public Journey, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override { start({.signed_in = true, .seed = seed}); }

  void comeBack() {
    if (screen() != GetParam()) game().open(GetParam());
  }

  // By the back key, or else by trying whatever is there.
  bool getsOut(Monkey& player) {
    const size_t host_calls = game().history().host.size();
    const auto isOut = [&] {
      const auto& calls = game().history().host;
      return screen() != GetParam() || engine::director().ended() ||
             std::find(calls.begin() + host_calls, calls.end(), "ExitMyGame") != calls.end();
    };
    for (int tries = 0; tries < 1000 && !isOut(); ++tries) {
      game().back();
      if (!isOut()) player.act();
    }
    return isOut();
  }

  const uint32_t seed = monkey::announcedSeed();
};

using Monkeys = OnEveryScreen;

TEST_P(Monkeys, NeitherCrashNorGetLockedIn) {
  Monkey player(game(), seed);
  for (int round = 1; round <= monkey::rounds(); ++round) {
    comeBack();
    player.act();
    if (round % 50 == 0) game().draw(1);
    if (round % 125 == 0) {
      ASSERT_TRUE(getsOut(player)) << "in round " << round << " on " << game().peek();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, Monkeys, testing::ValuesIn(monkey::everyScreen()), monkey::nameOf);

class HostileReplies : public OnEveryScreen {
 protected:
  // An id that nothing answers to may well have no picture.
  void TearDown() override {}

  // Numbers that pass a first check, and so reach further than noise does.
  int32_t awkwardNumber() {
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    constexpr int32_t kNumbers[] = {0,   -1,   -2,       kMost,    -kMost - 1, 50,       100,      200,
                                    300, 1701, 21110040, 11110030, 31110055,   29999999, 321110040};
    return dice.below(2) == 0 ? dice.below(13) : kNumbers[dice.below(std::size(kNumbers))];
  }

  core::wire::Bytes hostile(const reply::Entry& layout) {
    enum Style { kSameEverywhere, kAwkward, kSmall, kNoise, kUnterminated, kShort, kStyles };
    const int style = dice.below(kStyles);
    const int32_t same = awkwardNumber();
    core::wire::Bytes body;
    core::wire::Writer write(body);
    write(layout.code);
    while (body.size() < layout.size) {
      switch (style) {
        case kSameEverywhere: write(same); break;
        case kSmall: write(dice.below(4)); break;
        case kNoise: write(static_cast<uint8_t>(dice.below(256))); break;
        case kUnterminated: write(uint8_t{0xB0}); break;
        default: write(awkwardNumber());
      }
    }
    if (style == kShort) body.resize(sizeof layout.code + dice.below(static_cast<int>(layout.size)) / 2);
    return body;
  }

  // What the screen has lately asked for, in which its panels are the most likely to be interested.
  const reply::Entry& likelyLayout() {
    const auto all = reply::registry();
    const std::vector<int> asked = server().requestCodes();
    if (!asked.empty()) {
      const int back = dice.below(std::min(static_cast<int>(asked.size()), 6));
      const auto answer = std::ranges::find(all, asked[asked.size() - 1 - back] + 1, &reply::Entry::code);
      if (answer != all.end()) return *answer;
    }
    return all[dice.below(static_cast<int>(all.size()))];
  }

  engine::Random dice{seed};
};

TEST_P(HostileReplies, AreSurvived) {
  Monkey player(game(), seed);
  for (const reply::Entry& layout : reply::registry()) {
    comeBack();
    server().pushBody(hostile(layout));
    game().wait(0.15);
  }
  for (int round = 1; round <= monkey::rounds(); ++round) {
    // Bad data may leave a screen waiting, which must not end the hunt.
    if (round % 40 == 0) game().open(GetParam());
    comeBack();
    if (dice.below(2) == 0) server().pushBody(hostile(likelyLayout()));
    player.act();
    if (round % 20 == 0) game().draw(1);
  }
}

INSTANTIATE_TEST_SUITE_P(, HostileReplies, testing::ValuesIn(monkey::everyScreen()), monkey::nameOf);

using KilledServer = Journey;

TEST_F(KilledServer, FramesGoOnAndAFreshServerMakesTheClientRestart) {
  start();
  game().stopServer();
  tap({455, 530});
  EXPECT_TRUE(shows("Button/heishiB.png"));

  game().startServer();
  settle();
  tap({200, 100});
  waitFor("UpdateLayer");
  EXPECT_THAT(game().history().host, testing::Contains("RestartMyGame"));
}

}  // namespace
