// The fixture of every test that plays the game: the real client against the practice server.
//
//   TEST_F(Hub, OpensTheShop) {
//     start();
//     tap({425, 760});
//     EXPECT_EQ(screen(), "ShopView");
//   }
//
// A test fails if any resource was missing. With KINGDOMS_SHOTS set to a folder, `shot` saves pictures there.
// With KINGDOMS_DRAWN_FROM_CHANGES set, it also fails where a frame drawn from its changes is not the frame
// drawn whole, after any of its steps.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "drive/driver.h"
#include "engine/director.h"
#include "practice_server/server.h"
#include "support/drawn_from_changes.h"

class Journey : public testing::Test {
 protected:
  // On the hub, as the veteran, unless the options say otherwise.
  void start(drive::Options options = {.signed_in = true}) {
    if (std::getenv("KINGDOMS_DRAWN_FROM_CHANGES")) {
      options.after_step =
          FrameCheck([this] { return driver_ ? screen() : std::string("the first screen"); });
    }
    driver_.emplace(options);
    settle();
  }

  // On that screen, once its first reply has been handled.
  void startOn(std::string_view screen) {
    if (!driver_) start();
    game().open(screen);
    settle();
  }

  void TearDown() override {
    if (driver_) {
      EXPECT_THAT(game().history().missing, testing::IsEmpty());
    }
  }

  drive::Driver& game() { return *driver_; }
  practice::Server& server() { return game().server(); }

  // Long enough for a transition, and for a request and its reply.
  void settle() { game().wait(0.6); }

  // Runs until the condition holds, or fails the test.
  void waitUntil(const std::function<bool()>& condition, engine::Seconds limit = 60) {
    for (; !condition(); limit -= 0.1) {
      if (limit <= 0) throw std::runtime_error("waited in vain on " + testing::PrintToString(game().peek()));
      game().wait(0.1);
    }
  }
  void waitFor(std::string_view part) {
    waitUntil([&] { return screen() == part || game().peek().shows(part); });
    settle();
  }

  // Each of these then settles. Points are in view coordinates.
  void tap(engine::Point at) {
    game().tap(at);
    settle();
  }
  // On the topmost picture or text of exactly that name.
  void tap(std::string_view what) {
    const drive::Sight sight = game().peek();
    const std::optional<engine::Point> at = sight.find(what);
    if (!at) throw std::runtime_error("no " + std::string(what) + " on " + testing::PrintToString(sight));
    tap(*at);
  }
  // Comes to rest before it lets go, so that nothing glides on.
  void drag(engine::Point from, engine::Point to) {
    game().press(from);
    game().move(to);
    game().wait(0.2);
    game().release(to);
    settle();
  }
  void back() {
    game().back();
    settle();
  }

  std::string screen() { return game().screen(); }

  // Whether a text, a picture's name or an "armature:movement" in view contains `part`.
  testing::AssertionResult shows(std::string_view part) {
    const drive::Sight sight = game().peek();
    return testing::AssertionResult(sight.shows(part)) << "on " << sight;
  }

  std::string lastTip() { return game().history().tips.empty() ? "" : game().history().tips.back(); }

  void shot(const std::string& name) {
    if (const char* folder = std::getenv("KINGDOMS_SHOTS"))
      game().shot(std::filesystem::path(folder) / (name + ".png"));
  }

 private:
  std::optional<drive::Driver> driver_;
};
