/*
 * Drives the per-tick update over a real loopback connection and checks the state it sets, the
 * bytes it sends and the requests it makes of the host. The fixture plays both the server and the
 * host. Messages are written as little-endian words: a length that does not count itself, then a
 * code, then the fields; handleMessage takes the same without the length. The socket and the state
 * are shared by the whole process, so each test connects afresh.
 */
#include "core/common_update.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/hex.h"
#include "core/net/game_socket.h"
#include "core/net/loopback_peer.h"
#include "core/protocol/replies/special.h"
#include "core/state/connection.h"
#include "core/state/entry.h"
#include "core/state/flags.h"
#include "core/state/marquee.h"
#include "host/host.h"

namespace core::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The zone server at the far end of a real connection, and a host that notes what it is asked.
class CommonUpdate : public testing::Test, private host::Host {
 protected:
  CommonUpdate() {
    host::install(this);
    zone_.ip = "127.0.0.1";
    zone_.port = server_.port();
    connect();
  }
  ~CommonUpdate() override { host::install(nullptr); }

  // Also clears what the host was asked, so a test sees only requests made after the connection
  // stood.
  void connect() {
    ASSERT_TRUE(zone_.Create(CGameSocket::Target::Stored));
    server_.accept();
    asked_.clear();
  }

  // Ticks once before each look at the condition, so it stops on the very tick that made the
  // condition true and leaves later messages unread.
  static bool tickUntil(auto condition) {
    return eventually([&] {
      commonUpdate();
      return condition();
    });
  }

  LoopbackPeer server_;
  CGameSocket& zone_ = CGameSocket::GetSocket2();
  std::vector<std::string> asked_;  // a toast's text, or the method's name

 private:
  std::optional<host::Value> call(const host::Method& method, const host::Value& argument) override {
    const auto* text = std::get_if<std::string>(&argument);
    asked_.emplace_back(text ? *text : method.name);
    return host::Value{};
  }
};

TEST_F(CommonUpdate, TakesOneMessageATick) {
  // Three messages arrive in one write: code 215 with 1, code 7 with no fields, and code 223 with
  // 2. Each needs a tick of its own.
  server_.write(hex("08... d7... 01...   04... 07...   08... df... 02..."));
  ASSERT_TRUE(tickUntil([] { return state::AFirstName1; }));
  commonUpdate();  // the unknown code
  EXPECT_FALSE(state::SETTINGVIEW1);
  commonUpdate();
  EXPECT_TRUE(state::SETTINGVIEW1);
  EXPECT_EQ(state::name_num, 2);
}

// Queueing alone sends nothing. The tick puts the length 4 before the queued 4 bytes, which makes
// the 8 that are read.
TEST_F(CommonUpdate, SendsTheQueueWhenNothingArrives) {
  zone_.SendMsg(hex("07..."));
  EXPECT_FALSE(server_.hasInput());
  commonUpdate();
  EXPECT_EQ(server_.read(8), hex("04... 07..."));
}

TEST_F(CommonUpdate, ReconnectsAfterTheServerHangsUp) {
  server_.hangUp();
  ASSERT_TRUE(tickUntil([&] { return server_.hasCaller(); }));
  server_.accept();
  server_.write(hex("08... df... 02..."));
  EXPECT_TRUE(tickUntil([] { return state::SETTINGVIEW1; }));
  EXPECT_THAT(asked_, IsEmpty());
}

TEST_F(CommonUpdate, SaysWhoItIsUncodedWhenAsked) {
  state::isinitkey = true;
  state::useruid = "ab";
  // The length 12 counts the characters of the Base64 text that follows, not the 8 bytes it stands
  // for.
  server_.write(hex("0c..."));
  server_.write(ascii("LAEAAAMAAAA="));  // 300, 3
  ASSERT_TRUE(tickUntil([&] { return server_.hasInput(); }));
  // The answer goes out as plain bytes although isinitkey is set. Its length is 40: the code 367,
  // the user id padded with zeros to 32 bytes, and a last word of 7.
  EXPECT_EQ(server_.read(44), hex("28... 6f01.. 6162.. .... .... .... .... .... .... .... 07..."));

  handleMessage(hex("7001.. 01..."));
  EXPECT_THAT(asked_, ElementsAre("重新连接成功,请刷新页面"));
  EXPECT_TRUE(zone_.Check());
}

TEST_F(CommonUpdate, RestartsWithoutSendingWhatWasQueued) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"2c01.. 00...", {"您的帐号在其他设备登陆,被踢下线", "RestartMyGame"}},
      {"2c01.. 01...", {"数据异常,请重新登陆", "RestartMyGame"}},
      {"2c01.. 02...", {"检测到更新数据,即将更新数据包", "RestartMyGame"}},
      {"2c01.. 04...", {"服务器维护,请稍后登陆游戏", "RestartMyGame"}},
      {"2c01.. 05...", {"RestartMyGame"}},
      {"7001.. 00...", {"RestartMyGame"}},
      {"7001.. 02...", {"RestartMyGame"}},
  };
  for (const auto& [body, expected] : cases) {
    SCOPED_TRACE(body);
    // The restart in the turn before gave up the connection, so each case needs a new one.
    connect();
    zone_.SendMsg(hex("07..."));
    handleMessage(hex(body));
    EXPECT_EQ(asked_, expected);
    EXPECT_FALSE(zone_.Flush());
    EXPECT_THAT(server_.read(1), IsEmpty());
  }
}

TEST_F(CommonUpdate, APushedTipEndsAtItsNulOrWithTheBodyAndIsNoFormat) {
  // The bytes after the zero would be another character, and must not be shown. The second body
  // has no zero and ends with its last byte.
  handleMessage(hex("4c01.. b9d8 . d3f0"));
  handleMessage(hex("4c01.. 2573 7b7d"));
  EXPECT_THAT(asked_, ElementsAre("关", "%s{}"));
  EXPECT_EQ(reply::Tip{"关"_gb}.body(), hex("4c01.. b9d8 ."));
}

TEST_F(CommonUpdate, AnnouncementsTakeTheFirstFreeRowOrAreDropped) {
  state::MyMarquee2.fill("x"_gb);
  // A row is free when its first byte is zero. Rows 3 and 19 take the first two announcements, and
  // the third finds no room.
  state::MyMarquee2[3].bytes[0] = state::MyMarquee2[19].bytes[0] = '\0';
  for (const char* body : {"dd... 01... 61", "dd... 02... 62", "dd... 03... 63"}) handleMessage(hex(body));

  std::string rows;
  for (const auto& row : state::MyMarquee2) rows += row.text().bytes();
  EXPECT_EQ(rows, "xxxaxxxxxxxxxxxxxxxb");
  EXPECT_EQ(state::MyMarquee2_color[3], 1);
  EXPECT_EQ(state::MyMarquee2_color[19], 2);
}

}  // namespace
}  // namespace core::test
