#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive/protocol.h"

namespace {

using nlohmann::json;

TEST(Drive, AnswersEveryLineWithOneLineOfJson) {
  drive::Driver driver({.signed_in = true});
  const auto say = [&](const std::string& line) { return json::parse(drive::answer(driver, line)); };

  for (const char* bad :
       {"", "dance", "tap 1", "tap x y", "wait -1", "wait 1e99", "open Nowhere", "type \xff", "shot /"}) {
    EXPECT_TRUE(say(bad).contains("error")) << bad;
  }
  for (const char* good : {"tap 200 100", "wait 0.5\r"}) EXPECT_EQ(say(good), json::object()) << good;

  const json sight = say("see");
  EXPECT_EQ(sight["screen"], "MainView");
  EXPECT_EQ(sight["busy"], false);
  EXPECT_EQ(sight["sounds"][0], "music/music_ogg/uppoint_dianji.ogg");
  const json title = {{"name", "Title/xinxitongji.png"}, {"x", 240}, {"y", 72}};
  EXPECT_EQ(std::count(sight["pictures"].begin(), sight["pictures"].end(), title), 1);
  EXPECT_EQ(say("see")["sounds"], json::array());

  EXPECT_GT(say("draw 1")["uploads"], 0);
  EXPECT_EQ(say("draw 1")["uploads"], 0);
}

}  // namespace
