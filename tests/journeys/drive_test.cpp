/*
 * Exercises the driver from both sides: by text commands that each get one JSON answer, and by
 * direct calls while a loopback peer plays the zone by hand. The fixture accepts the driver's
 * connection; its tests open a screen, read the request, write framed replies and let the driver
 * wait. They check that a real network delay fits within a game-time wait and that a single wait
 * takes in a whole burst of replies.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <thread>

#include "core/net/framing.h"
#include "core/net/loopback_peer.h"
#include "core/protocol/replies/special.h"
#include "drive/protocol.h"

namespace {

using nlohmann::json;

TEST(Drive, AnswersEveryLineWithOneLineOfJson) {
  drive::Driver driver({.signed_in = true});
  const auto say = [&](const std::string& line) { return json::parse(drive::answer(driver, line)); };

  // `json::parse` throws on a broken answer, so even the invalid UTF-8 byte after `type` has to
  // come back as a well-formed error.
  for (const char* bad :
       {"", "dance", "tap 1", "tap x y", "wait -1", "wait 1e99", "open Nowhere", "type \xff", "shot /"}) {
    EXPECT_TRUE(say(bad).contains("error")) << bad;
  }
  for (const char* good : {"tap 200 100", "wait 0.5\r"}) EXPECT_EQ(say(good), json::object()) << good;

  const json sight = say("see");
  EXPECT_EQ(sight["screen"], "MainView");
  EXPECT_EQ(sight["busy"], false);
  EXPECT_EQ(sight["sounds"][0], "music/music_ogg/uppoint_dianji.ogg");
  const auto titles = std::ranges::count_if(sight["pictures"], [](const json& picture) {
    return picture["name"] == "Title/xinxitongji.png" && picture["x"] == 240 && picture["y"] == 72;
  });
  EXPECT_EQ(titles, 1);
  // The lord's money in four digits of 11 x 16, centred there.
  const json money =
      *std::ranges::find(sight["texts"], "8800", [](const json& seen) { return seen["text"]; });
  EXPECT_EQ(money["box"], json::parse("[61, 51, 44, 16]"));
  // `see` hands each sound over once, whereas the history below keeps it until `forget`.
  EXPECT_EQ(say("see")["sounds"], json::array());
  ASSERT_FALSE(driver.history().sounds.empty());
  driver.forget();
  EXPECT_TRUE(driver.history().sounds.empty());
  // What comes after is kept again.
  say("open MainView");
  say("wait 0.5");
  say("tap 200 100");
  EXPECT_EQ(driver.history().sounds, (std::vector<std::string>{"music/music_ogg/uppoint_dianji.ogg"}));
  EXPECT_EQ(driver.peek().sounds, driver.history().sounds);

  EXPECT_GT(say("draw 1")["uploads"], 0);
  EXPECT_EQ(say("draw 1")["uploads"], 0);
}

class DriveAZone : public testing::Test {
 protected:
  DriveAZone() { zone.accept(); }

  void write(const core::wire::Bytes& body) {
    core::wire::Bytes frame;
    core::appendFrame(frame, body, core::Coding::Plain);
    zone.write(frame);
  }

  // Must stand before the driver, whose options read the port while it is being built.
  core::test::LoopbackPeer zone;
  drive::Driver driver{{.zone = "127.0.0.1:" + std::to_string(zone.port())}};
};

TEST_F(DriveAZone, HearsAnAnswerThatTakesRealTimeWithinTheSameWait) {
  EXPECT_EQ(driver.screen(), "");
  EXPECT_FALSE(zone.hasInput());

  // A busy machine may outlast the driver's patience now and then, but not every time.
  bool heard = false;
  for (int tries = 0; tries < 5 && !heard; ++tries) {
    driver.open("NewsView");
    std::thread server([&] {
      // A length of 4 and then the body, 142, both little-endian in four bytes.
      EXPECT_EQ(zone.read(8), (core::wire::Bytes{4, 0, 0, 0, 142, 0, 0, 0}));
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      write({143, 0, 0, 0});
    });
    driver.wait(0.1);
    heard = !driver.busy();
    server.join();
    // Takes in a reply that missed the first wait, so that it cannot count for the next try.
    driver.wait(0.1);
  }
  EXPECT_TRUE(heard);
}

// The zone's system holds each small message back until the one before it has been acknowledged.
TEST_F(DriveAZone, TakesAWholeBurstWithNoRealTimePassing) {
  for (int round = 0; round < 5; ++round) {
    driver.open("NewsView");
    driver.wait(0.05);
    zone.read(8);
    for (const char* text : {"1", "2", "3"}) write(reply::Tip{core::u2a(text)}.body());
    driver.wait(0.2);
    ASSERT_EQ(driver.see().tips, (std::vector<std::string>{"1", "2", "3"})) << round;
  }
}

}  // namespace
