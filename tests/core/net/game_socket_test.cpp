/*
 * Runs CGameSocket against a real TCP peer on the loopback interface and compares literal bytes at
 * both ends. SendMsg queues frames, Flush or a full queue sends them, ReceiveMsg hands out one
 * whole message, and Check tells whether the connection stands. Input and changes of the
 * connection are polled for, since they need not have arrived when the peer's call returns.
 */
#include "core/net/game_socket.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/build_settings.h"
#include "core/hex.h"
#include "core/net/loopback_peer.h"
#include "core/protocol/login.h"
#include "core/protocol/requests/entry.h"
#include "core/send.h"
#include "core/state/connection.h"

namespace core {
namespace {

using namespace std::chrono_literals;
using test::eventually;
using test::hex;
using test::LoopbackPeer;
using wire::Bytes;
using enum CGameSocket::Target;

void aim(CGameSocket& socket, int port) {
  socket.ip = "127.0.0.1";
  socket.port = port;
}

class Connection : public testing::Test {
 protected:
  // Create succeeds before anybody accepts, because the system completes the connection in the
  // listen backlog; accept then picks it up.
  void SetUp() override {
    aim(socket, peer.port());
    ASSERT_TRUE(socket.Create(Stored));
    peer.accept();
  }
  // The flag is global: left set, it would make later tests in the same process speak Base64.
  void TearDown() override { state::isinitkey = false; }

  std::optional<Bytes> take() {
    if (!socket.ReceiveMsg(message)) return std::nullopt;
    return Bytes(message.body().begin(), message.body().end());
  }

  // Polls take() until a message is whole, and gives nullopt after 5000 tries.
  std::optional<Bytes> next() {
    std::optional<Bytes> body;
    eventually([&] { return (body = take()).has_value(); });
    return body;
  }

  LoopbackPeer peer;
  CGameSocket socket;
  Received message;
};

TEST_F(Connection, RequestsWaitForTheFlush) {
  EXPECT_TRUE(send(request::LordSummary{}, socket));
  EXPECT_TRUE(send(request::NewPlayerTask{}, socket));
  // An empty body is refused; its length word would be 0, which a receiver judges as bad.
  EXPECT_FALSE(socket.SendMsg({}));
  EXPECT_FALSE(peer.hasInput());
  EXPECT_TRUE(socket.Flush());
  // Two frames make the 20 bytes: 4 + 4 for code 7, and 4 + 8 for code 301 (2d01..) with a -1.
  EXPECT_EQ(peer.read(20), hex("04... 07... 08... 2d01.. ffffffff"));
}

TEST_F(Connection, TakesOneWholeMessageAtATime) {
  // The third frame is cut inside its length word, then inside its body, and must come out in one
  // piece.
  peer.write(hex("01... aa 02... bbcc 03."));
  EXPECT_EQ(next(), hex("aa"));
  EXPECT_EQ(next(), hex("bbcc"));
  EXPECT_FALSE(take());
  peer.write(hex(".. 1122"));
  EXPECT_FALSE(take());
  peer.write(hex("33"));
  EXPECT_EQ(next(), hex("112233"));
}

TEST_F(Connection, TakesABurstOfTheLargestMessages) {
  Bytes stream;
  for (uint8_t fill = 1; fill <= 4; ++fill) appendFrame(stream, Bytes(8192, fill), Coding::Plain);
  peer.write(stream);
  for (uint8_t fill = 1; fill <= 4; ++fill) EXPECT_EQ(next(), Bytes(8192, fill));
}

TEST_F(Connection, ABadLengthWordDropsAllInput) {
  // 0120.. is 8193, one too long. Without a usable length the next frame cannot be found, so bb
  // goes as well, but the connection stays up and cc arrives.
  peer.write(hex("01... aa 0120.. 01... bb"));
  EXPECT_EQ(next(), hex("aa"));
  EXPECT_FALSE(take());
  peer.write(hex("01... cc"));
  EXPECT_EQ(next(), hex("cc"));
}

TEST_F(Connection, CodesEverythingButTheRelogin) {
  state::isinitkey = true;
  // The length word stays plain and counts the 8 Base64 characters, not the 4 bytes they stand
  // for.
  peer.write(hex("08... 43414141 41413d3d"));  // CAAAAA==
  EXPECT_EQ(next(), hex("08..."));

  sendNow(request::LordSummary{}, socket);
  EXPECT_EQ(peer.read(12), hex("08... 42774141 41413d3d"));  // BwAAAA==
  sendNow(request::Relogin{}, socket);
  // The relogin stays plain even with the flag set: 28... is 40, a code, 32 bytes of account and
  // the channel.
  EXPECT_EQ(peer.read(8), hex("28... 6f01.."));
}

TEST_F(Connection, AFullQueueFlushesAndAnOversizedRequestCloses) {
  // With its length word this frame has 2048 bytes and just fills the queue. The next one forces
  // it out, and a body of 2045 could never fit.
  EXPECT_TRUE(socket.SendMsg(Bytes(2044, 1)));
  EXPECT_FALSE(peer.hasInput());
  EXPECT_TRUE(socket.SendMsg(hex("aa")));
  EXPECT_EQ(peer.read(2048).size(), 2048U);
  EXPECT_FALSE(socket.SendMsg(Bytes(2045, 1)));
  EXPECT_FALSE(socket.Check());
}

TEST_F(Connection, APeerThatHangsUpEndsItAndItsQueue) {
  socket.SendMsg(hex("aa"));
  peer.hangUp();
  EXPECT_TRUE(eventually([&] { return !socket.Check(); }));
  EXPECT_FALSE(socket.SendMsg(hex("bb")));
  EXPECT_FALSE(socket.Flush());

  socket.Reconnect();
  // Frames are accepted while the new connection is still being made. The peer then reads cc
  // first, so aa went with the old queue.
  EXPECT_TRUE(socket.SendMsg(hex("cc")));
  EXPECT_TRUE(eventually([&] { return socket.Check(); }));
  socket.Flush();
  peer.accept();
  EXPECT_EQ(peer.read(5), hex("01... cc"));
}

TEST_F(Connection, AHardErrorReconnectsWithTheWholeFrames) {
  // After the reset bb is still delivered and dd still sent. The torn frame must go: it lacks 7 of
  // its 9 bytes and would swallow the 5 bytes of the ee frame.
  peer.write(hex("01... aa 01... bb 09... cccc"));
  EXPECT_EQ(next(), hex("aa"));
  socket.SendMsg(hex("dd"));
  peer.reset();
  ASSERT_TRUE(eventually([&] { return socket.Check() && peer.hasCaller() && socket.Check(); }));

  peer.accept();
  peer.write(hex("01... ee"));
  EXPECT_EQ(next(), hex("bb"));
  EXPECT_EQ(next(), hex("ee"));
  socket.Flush();
  EXPECT_EQ(peer.read(5), hex("01... dd"));
}

// The peer reads nothing until the socket is closed, so a close that waited for it would never end.
TEST_F(Connection, ClosingWaitsForNobodyAndLosesNothingThatWasSent) {
  constexpr size_t kFrame = 2048;
  // This message is never taken. On Linux, closing a socket with unread input resets the
  // connection, which can cost data already sent.
  peer.write(hex("01... aa"));
  size_t queued = 0;
  while (socket.SendMsg(Bytes(kFrame - kLengthWord, 1))) queued += kFrame;
  EXPECT_FALSE(socket.Check());
  // At most one accepted frame can still have been in the queue, which holds 2048 bytes; the
  // others must arrive.
  EXPECT_GE(peer.read(queued).size(), queued - kFrame);
}

TEST(Connecting, FailsWhenRefusedOrMisdirected) {
  CGameSocket socket;
  // The temporary peer is gone at the end of this statement, so nobody listens on its port any
  // more.
  aim(socket, LoopbackPeer().port());
  EXPECT_FALSE(socket.Create(Stored));
  EXPECT_FALSE(socket.Check());

  LoopbackPeer peer;
  // Cut to 16 bits this would be the peer's real port, so the range has to be checked before the
  // conversion.
  aim(socket, peer.port() + 65536);
  EXPECT_FALSE(socket.Create(Stored));
  socket.port = peer.port();
  for (const char* ip : {"", "localhost", "127.000.000.0001"}) {
    socket.ip = ip;
    EXPECT_FALSE(socket.Create(Stored)) << ip;
  }
}

TEST(Connecting, AReconnectWaitsOverTicksAndGivesUpAtTheLimit) {
  // With no backlog the first client takes the only waiting place, and later connects stay
  // unanswered.
  LoopbackPeer peer(/*backlog=*/0);
  CGameSocket first;
  aim(first, peer.port());
  ASSERT_TRUE(first.Create(Stored));
  ASSERT_TRUE(eventually([&] { return peer.hasCaller(); }));

  CGameSocket patient(1h);
  aim(patient, peer.port());
  patient.Reconnect();
  EXPECT_FALSE(patient.Check());
  // While the attempt is within its limit, queueing and flushing report success although nothing
  // can leave yet.
  EXPECT_TRUE(patient.SendMsg(hex("aa")));
  EXPECT_TRUE(patient.Flush());

  CGameSocket hasty(20ms);
  aim(hasty, peer.port());
  // Create waits for the outcome and fails at the limit; Reconnect returns at once, and later
  // Flush calls notice that time is up.
  EXPECT_FALSE(hasty.Create(Stored));
  hasty.Reconnect();
  EXPECT_TRUE(eventually([&] { return !hasty.Flush(); }));
}

TEST(Connecting, TheAccountServerIsFoundByNameAndNeverReconnected) {
  LoopbackPeer peer;
  ASSERT_TRUE(configure({.host = "localhost", .accountPort = peer.port()}));
  // This target takes host and port from the settings, so ip and port need no aim().
  CGameSocket& socket = CGameSocket::GetSocket1();
  ASSERT_TRUE(socket.Create(AccountServer));
  peer.accept();
  peer.reset();
  EXPECT_TRUE(eventually([&] { return !socket.Check(); }));
  EXPECT_FALSE(socket.Flush());
  EXPECT_FALSE(peer.hasCaller());
}

}  // namespace
}  // namespace core
