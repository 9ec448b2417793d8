/*
 * Drives a scene by fixed steps and checks that schedules, actions, scene changes and armatures
 * keep to that time. Time moves by steps and not by the clock, so the number of calls and the end
 * of a movement can be stated exactly. Callbacks write to the fixture's log, which gives the order
 * of events across nodes and scenes. The test of bones needs no stage: it parses an animation and
 * asks its bones directly.
 */
#include <algorithm>
#include <limits>

#include "engine/animation.h"
#include "engine/armature.h"
#include "engine/button.h"
#include "engine/stage.h"
#include "support/traced.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Time = Stage;

TEST_F(Time, SchedulesFireAtMostOnceAStepAndNeverDrift) {
  // 36000 steps are 600 seconds. A period of 0.05 is three steps and gives 12000 calls. 0.015 is
  // shorter than a step and is held to one call a step, not 40000. 0.02 is 1.2 steps, and 30000
  // calls come out only if the remainder is carried on; waiting two whole steps each time would
  // give 18000.
  for (const auto& [period, expected] : {std::pair{0.05, 12000}, {0.015, 36000}, {0.02, 30000}, {1.0, 600}}) {
    int fired = 0;
    Node& node = scene().add();
    node.every(period, [&] { ++fired; });
    steps(36000);
    EXPECT_EQ(fired, expected) << period;
    // A schedule left behind would go on adding to the `fired` of a round that is over.
    node.remove();
  }
}

TEST_F(Time, MovesAddUpAndEndExactlyEvenWhileHidden) {
  Node& node = scene().add({10, 10});
  node.hide();
  // Both actions run side by side and their offsets add up: x ends at 10 - 480 and y at 10 + 20 +
  // 20. The jump's height of 50 is gone when it lands. 0.2 seconds are 12 steps, so the node still
  // acts after 11.
  node.run(act::moveBy(0.2, {-480, 0}));
  node.run(act::sequence({act::jumpBy(0.1, {0, 20}, 50, 1), act::moveBy(0.1, {0, 20})}));
  steps(11);
  EXPECT_TRUE(node.acting());
  steps(1);
  EXPECT_FALSE(node.acting());
  EXPECT_NEAR(node.position().x, -470, 0.001);
  EXPECT_NEAR(node.position().y, 50, 0.001);
}

TEST_F(Time, EachRepetitionStartsFromWhereTheNodeStands) {
  Node& node = scene().add();
  // The scale goes 2, 4, 8 and x goes 5, 10, 15. Rounds that began again from the first one's
  // start would end at 2 and 5.
  node.run(act::repeat(
      act::sequence({act::moveBy(0.05, {5, 0}), act::scaleBy(0.05, 2), act::call(note("round"))}), 3));
  steps(60);
  EXPECT_EQ(node.position(), Point(15, 0));
  EXPECT_EQ(node.scale(), Point(8, 8));
  EXPECT_EQ(log.size(), 3U);
}

TEST_F(Time, WhatIsPendingDiesWithItsNodeOrItsStop) {
  Node& parent = scene().add();
  Node& child = parent.add();
  // Watches the child without keeping it alive, and turns false when the child is gone.
  const Ref<Node> watched = child;
  // The parent, and the child with it, is removed while the child's own sequence is running, so
  // the sequence must notice before its next call.
  child.run(act::sequence({act::call([&] { parent.remove(); }), act::call(note("after removal"))}));
  child.after(0.1, note("schedule of a removed node"));

  Node& other = scene().add();
  other.run(act::sequence({act::call([&] { other.stopActions(); }), act::call(note("after stop"))}));
  other.cancel(other.every(0.05, note("cancelled")));
  other.after(0.1, note("schedules outlive a stop"));
  steps(30);
  EXPECT_FALSE(watched);
  EXPECT_THAT(log, ElementsAre("schedules outlive a stop"));
}

// Logs its hooks, ticks and touches under its name. The log belongs to the fixture and is held by
// reference, so the entries of two scenes fall into one order and outlive both.
struct Noting : Scene {
  Noting(const std::string& own_name, std::vector<std::string>& entries) : name(own_name), log(entries) {
    every(kStep, [this] { log.push_back(name + " tick"); });
    // The button is as large as the design, so a tap goes unheard only if the director holds it
    // back.
    add<Button>({240, 400}, kDesignSize, [this] { log.push_back(name + " touch"); });
  }
  void onEnter() override { log.push_back(name + " enter"); }
  void onShown() override { log.push_back(name + " shown"); }
  void onExit() override { log.push_back(name + " exit"); }
  void onBack() override { log.push_back(name + " back"); }

  std::string name;
  std::vector<std::string>& log;
};

TEST_F(Time, NeitherSceneTicksNorTakesInputDuringATransition) {
  stage.replaceScene([&] { return std::make_unique<Noting>("a", log); });
  steps(2);
  EXPECT_THAT(takeLog(), ElementsAre("a enter", "a shown", "a tick"));

  stage.replaceScene([&] { return std::make_unique<Noting>("b", log); }, Transition::FromLeft);
  // Each tap ends in a step, so the loop covers 12 steps of the transition. Neither a touch, a
  // tick nor a "back" may come from either scene.
  for (int i = 0; i < 12; ++i) {
    stage.back();
    tap({240, 400});
  }
  EXPECT_THAT(takeLog(), ElementsAre("a exit", "b enter"));
  steps(1);
  // The tap releases before it steps, hence the touch is logged before the tick.
  tap({240, 400});
  EXPECT_THAT(takeLog(), ElementsAre("b shown", "b touch", "b tick"));
}

TEST_F(Time, AOneShotMovementEndsAndThenDrawsNothing) {
  writePicture("dot.ppm", 10, 10, {kWhite});
  folder.write("Action/hit.ExportJson", R"({"movements": [
    {"name": "once", "duration": 1, "bones": [{"picture": "dot.ppm", "keys": [{"t": 0, "y": 50}, {"t": 1, "x": 120}]}]},
    {"name": "ever", "duration": 1, "loop": true, "bones": []}]})");
  Armature& hit = scene().addArmature("hit", "", {100, 100});
  hit.play("once", note("ended"));
  steps(30);
  // Half way, x is 100 + 120 / 2 = 160. The second key names no y and keeps the 50 of the first,
  // so y is 150.
  EXPECT_EQ(colorAt({160, 150}), kWhite);
  steps(30);
  EXPECT_FALSE(hit.playing());
  // The dot would stand here at its last key.
  EXPECT_EQ(colorAt({220, 150}), kBlack);
  EXPECT_THAT(log, ElementsAre("ended"));

  hit.playIndex(1);
  steps(200);
  EXPECT_TRUE(hit.playing());
}

// An armature finds each bone's keys from where it found them the frame before, and passes over a bone
// outside the times when it may be seen. Both must find what a search of all the keys finds, wherever the
// time goes: on by steps, round a loop, or back.
TEST(Bones, AreFoundAndPassedOverAsASearchOfAllTheirKeysFindsThem) {
  const auto animation = parseAnimation(R"({"movements": [{"name": "all", "duration": 2, "bones": [
    {"picture": "fades in and out", "keys": [{"t": 0.2, "opacity": 0}, {"t": 0.5, "opacity": 1},
                                             {"t": 0.9, "opacity": 0}]},
    {"picture": "dark between", "keys": [{"t": 0, "opacity": 1}, {"t": 0.3, "opacity": 0},
                                         {"t": 0.8, "opacity": 0}, {"t": 1.2, "opacity": 0.5}]},
    {"picture": "stays", "keys": [{"t": -0.5, "opacity": 0, "ease": "in"}, {"t": 0.5, "opacity": 1}]},
    {"picture": "at once", "keys": [{"t": 0.4, "opacity": 1}, {"t": 0.4, "opacity": 0},
                                    {"t": 1, "opacity": 0}, {"t": 1, "opacity": 1}, {"t": 1.5, "opacity": 0}]},
    {"picture": "never", "keys": [{"t": 0, "opacity": 0}, {"t": 1, "opacity": 0}]},
    {"picture": "no keys", "keys": []}]}]})");
  ASSERT_TRUE(animation);
  std::vector<Seconds> times;
  // 150 steps are 2.5 seconds, past the movement's 2.
  for (int step = 0; step < 150; ++step) times.push_back(step * kStep);  // on by steps, past the end
  for (const Seconds time : {0.5, 0.1, 1.2, 1.2, -1.0, 0.4, 0.4 + kInstant, 1.0, 1.5, 3.0, 0.0})
    times.push_back(time);
  for (const Bone& bone : animation->front().bones) {
    // Carried from one time to the next, as between frames. It is the index of the first key later
    // than the time: 2 for the first bone at 0.5, as a key at the time itself is already reached,
    // and 0 before the first key, where there is no pose.
    size_t next = 0;
    for (const Seconds time : times) {
      // The plain search to compare with. Of several keys at the same time it passes the last.
      const auto after = std::ranges::upper_bound(bone.keys, time, {}, &Bone::Key::time);
      next = bone.keyAfter(time, next);
      ASSERT_EQ(next, static_cast<size_t>(after - bone.keys.begin())) << bone.picture << " at " << time;
      const std::optional<Pose> pose = bone.poseAt(time, next);
      ASSERT_EQ(pose.has_value(), next > 0) << bone.picture << " at " << time;
      if (pose) {
        EXPECT_EQ(bone.opacityAt(time, next), pose->opacity) << bone.picture << " at " << time;
      }
      // This holds in one direction: a bone may be dark inside its span, as "dark between" is from
      // 0.3 to 0.8, but must not be visible outside it.
      if (pose && pose->opacity > 0) {
        EXPECT_TRUE(time >= bone.shown_from && time < bone.shown_until) << bone.picture << " at " << time;
      }
    }
  }
  EXPECT_EQ(animation->front().bones[0].shown_from, 0.2);
  EXPECT_EQ(animation->front().bones[0].shown_until, 0.9);
  // Its last key leaves it visible, so it has no end.
  EXPECT_EQ(animation->front().bones[2].shown_until, std::numeric_limits<Seconds>::infinity());
  // A bone that is never seen gets a span that ends before it starts, which no time can lie in.
  EXPECT_GT(animation->front().bones[4].shown_from, animation->front().bones[4].shown_until);
  EXPECT_GT(animation->front().bones[5].shown_from, animation->front().bones[5].shown_until);
}

TEST_F(Time, NothingWaitsForAMissingOrCorruptAnimation) {
  support::Traced missing(Trace::Missing);
  // The file is there, but its name is a number and not a string. It is reported once, by its
  // path.
  folder.write("Action/torn.ExportJson", R"({"movements": [{"name": 1}]})");
  Armature& torn = scene().addArmature("torn", "1", {});
  steps(1);
  EXPECT_FALSE(torn.playing());
  EXPECT_THAT(missing.take(), ElementsAre("Action/torn.ExportJson"));
}

}  // namespace
}  // namespace engine
