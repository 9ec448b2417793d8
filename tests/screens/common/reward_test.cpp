/*
 * Steps a Spin tick by tick without a screen, compares congratulation texts for each reward
 * source, and opens reward cards in a running client. For a card, show writes the prize ids to
 * shared state, takes away the previous card and adds a new one to the current scene. The card's
 * closing callback clears the same reference, so a test can tell from card_ whether the card has
 * closed.
 */
#include <gtest/gtest.h>

#include "core/rules/units.h"
#include "core/state/conquest.h"
#include "core/state/shared.h"
#include "core/tables/items.h"
#include "engine/director.h"
#include "practice_server/world/world.h"
#include "screens/common/reward_card.h"
#include "screens/common/spin.h"
#include "support/journey.h"

namespace screens {
namespace {

using core::Grade;
using core::Slot;
using testing::Contains;
using testing::HasSubstr;

struct RunOut {
  int ticks = 0;
  std::vector<int> steps;  // the tick of each
  int end = 0;
};

RunOut runOut(int start, int winner) {
  Spin spin(start);
  RunOut run;
  // The countdown starts two full rings beyond the winner's slot and lives outside the loop,
  // because every tick is handed the same variable.
  int countdown = winner + 2 * kRingSlots;
  // The limit of 1000 ticks ends the loop even if the spin never reports Stopped, so a broken spin
  // fails a check instead of hanging the run.
  for (Spin::Tick tick{}; tick != Spin::Tick::Stopped && run.ticks < 1000;) {
    ++run.ticks;
    tick = spin.runOut(winner, countdown);
    if (tick == Spin::Tick::Stepped) run.steps.push_back(run.ticks);
  }
  run.end = spin.pos();
  return run;
}

TEST(Spin, SlowsDownOverTheLastEightSlots) {
  const RunOut run = runOut(0, 0);
  // Nine ticks enclose eight gaps, which grow from 2 (28 to 30) to 9 (63 to 72). The stop follows
  // ten ticks after the last step, at 82.
  EXPECT_EQ(std::vector(run.steps.end() - 9, run.steps.end()),
            (std::vector{28, 30, 33, 37, 42, 48, 55, 63, 72}));
  EXPECT_EQ(run.ticks, 82);
  EXPECT_EQ(runOut(7, 5).steps.size(), 34);
  EXPECT_EQ(runOut(7, 5).ticks, 80);
}

TEST(Spin, EndsOnTheWinnerFromEveryStart) {
  // Starts of -1 and kRingSlots lie just outside the ring and must still lead to the winner.
  for (int start = -1; start <= kRingSlots; ++start) {
    for (int winner = 0; winner < kRingSlots; ++winner) EXPECT_EQ(runOut(start, winner).end, winner);
  }
}

TEST(Spin, StopsAtOnceForAWinnerThatIsNotOnTheRing) {
  EXPECT_EQ(runOut(3, -1).ticks, 1);
  EXPECT_EQ(runOut(3, kRingSlots).ticks, 1);
}

class Rewards : public Journey {
 protected:
  void SetUp() override { start(); }

  // A default attribute matches any good, so the first id in the catalogue's order wins. Throwing
  // when none fits stops the test with a reason instead of letting it go on with an invalid id.
  core::Good first(practice::Wanted wanted, core::Attribute attribute = {}) {
    for (const int32_t id : server().world().catalogue.all(wanted)) {
      if (attribute == core::Attribute{} || core::Good(id).attribute() == attribute) return core::Good(id);
    }
    throw std::runtime_error("the tables have none");
  }

  void show(RewardSource source, int32_t id, int32_t second = 0) {
    state::inter_id1 = id;
    state::inter_id2 = second;
    // The old card has to go first; otherwise its texts would still be on the scene and could
    // satisfy or spoil the next check.
    card_.remove();
    card_ = director().scene()->add<RewardCard>({kScreenCentre, 12},
                                                RewardOptions{source, [this] { card_.remove(); }});
  }

  Ref<RewardCard> card_;
};

TEST_F(Rewards, EachSourceHasItsOwnWords) {
  using enum RewardSource;
  const core::Good hero = first(practice::generals(Grade::Famous));
  const core::Good officer = first(practice::generals(Grade::Fine));
  const core::Good sword = first(practice::equipment(Grade::Famous, Slot::Weapon));
  const core::Good mail = first(practice::equipment(Grade::Fine, Slot::Armour));
  const core::Good horse = first(practice::equipment(Grade::Fine, Slot::Mount));
  // In words, {0} stands for the good's name. The 5 passed below appears just where shards are
  // paid: the Famous sword becomes one soul of its own name from Interior but five shards from
  // Lair, and Fine duplicates give shards as well.
  const struct {
    RewardSource source;
    core::Good good;
    bool duplicate;
    const char* words;
  } cases[] = {
      {Shop, hero, true, "恭喜主公,我军内臣寻访到{0}（金）!\n{0}（金）已在我军中效命,获得{0}星魂*1"},
      {Holiday, officer, true, "恭喜主公,我军内臣寻访到{0}（金）!\n{0}（金）已在我军中效命,获得星魂碎片*5"},
      {Interior, sword, true, "恭喜主公,我军工匠打造出{0}（金）!\n我军已配备{0}（金）,获得{0}魔灵*1"},
      {MeritExchange, mail, true, "恭喜主公,我军工匠缝制出{0}（金）!\n我军已配备{0}（金）,获得魔灵碎片*5"},
      {DailyWheel, horse, false, "恭喜主公,我军内臣进购到{0}（金）!"},
      {Lair, sword, true, "恭喜主公,我军获得了{0}（金）!\n我军已配备{0}（金）,获得魔灵碎片*5"},
      {CityTask, officer, false, "恭喜主公,{0}（金）仰慕主公已久,前来投奔!"},
  };
  for (const auto& [source, good, duplicate, words] : cases) {
    EXPECT_EQ(congratulation(source, {good.id(), rewardKindOf(good.id()), duplicate, 5}),
              fmt::format(fmt::runtime(words), good.name()));
  }
}

TEST_F(Rewards, TheCardShowsTheValuesOfItsKind) {
  const core::Good officer = first(practice::generals(Grade::Fine));
  state::task_hero = officer.id();
  state::task_res = 1;
  // The id passed here is 0, so the card has to find its general in task_hero rather than
  // inter_id1.
  show(RewardSource::CityTask, 0);
  shot("reward-general");
  EXPECT_TRUE(shows(fmt::format("{0}-{0}", 2 * officer.defence())));
  EXPECT_TRUE(shows("获得星魂碎片*3"));
  EXPECT_TRUE(shows("Handbook/hun1.png"));

  const core::Good horse = first(practice::equipment({}, Slot::Mount), core::Attribute::Defence);
  show(RewardSource::Shop, horse.id());
  EXPECT_TRUE(shows(fmt::format("+{}:", horse.defence())));
  EXPECT_FALSE(shows("Thing/gong.png"));
  // The test leaves task_res at 1, yet a card from the shop must not pick up the soul picture from
  // it.
  EXPECT_FALSE(shows("Handbook/hun1.png"));

  const core::Good jewel = first(practice::equipment({}, Slot::Jewel));
  show(RewardSource::Holiday, jewel.id());
  shot("reward-jewel");
  EXPECT_TRUE(shows(core::bonusName(jewel.bonusKind())));
  EXPECT_THAT(game().see().sounds, Contains(HasSubstr("jewelry")));

  // The first id is 0 and the key is in inter_id2, which makes this an item card without an
  // attribute row.
  show(RewardSource::Lair, 0, core::item::kGoldKey);
  shot("reward-item");
  EXPECT_TRUE(shows("恭喜主公,我军获得了金钥匙*1"));
  EXPECT_FALSE(shows("Thing/shuxingtiao.png"));
}

TEST_F(Rewards, AnUnknownPrizeLeavesTheCardBlankButItCloses) {
  // The same bad id goes into both state fields, so neither can supply a usable prize. The confirm
  // button must still work, or the player would be stuck behind a blank card.
  for (const int32_t id : {0, -5, 29999999, 14919999, 2147483647}) {
    show(RewardSource::Shop, id, id);
    EXPECT_FALSE(shows("Thing/wuxing_")) << id;
    tap("Button/queding.png");
    EXPECT_FALSE(card_) << id;
  }
}

}  // namespace
}  // namespace screens
