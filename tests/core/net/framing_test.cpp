/*
 * Checks the layer between a byte stream and messages: Base64, the verdict on a length word, and
 * the send and receive buffers. Frames are written in hex, where a dot is a zero byte, so "01...
 * aa" is a little-endian length of 1 and its body. Outbox and Inbox are driven by hand: input is
 * copied into room(), reported with filled() and then taken frame by frame.
 */
#include "core/net/framing.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "core/hex.h"
#include "core/net/base64.h"
#include "core/net/frame_queues.h"

namespace core {
namespace {

using test::ascii;
using test::hex;
using testing::ElementsAreArray;

std::vector<uint8_t> decoded(std::string_view text, size_t room = 16) {
  std::vector<uint8_t> bytes(room);
  // parsepassword returns how many bytes it wrote into the room it was given, and the vector is
  // cut to that.
  bytes.resize(parsepassword(ascii(text), bytes));
  return bytes;
}

TEST(Base64, CodesEveryLengthOfTheLastGroup) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xFB\xFF\xBF", "+/+/"}};
  for (const auto& [bytes, expected] : cases) {
    std::vector<uint8_t> text;
    savapassword_data(ascii(bytes), text);
    EXPECT_EQ(text, ascii(expected));
    EXPECT_EQ(decoded(expected), ascii(bytes));
  }
}

TEST(Base64, DecodesAsFarAsItCan) {
  EXPECT_EQ(decoded("Zm9vYmE"), ascii("fooba"));
  // The fifth character brings only six bits, too few for a byte, so "foo" is all that comes out.
  EXPECT_EQ(decoded("Zm9vY"), ascii("foo"));
  EXPECT_EQ(decoded("Zg==Zm9v"), ascii("f"));
  EXPECT_EQ(decoded("Zm9v\nZm9v"), ascii("foo"));
  EXPECT_EQ(decoded("Zm9v", 2), ascii("fo"));
}

TEST(Framing, JudgesTheLengthWord) {
  using enum Frame::Status;
  // The length counts the body alone and may be 1 to 8192: .20.. is 8192 and merely waits for its
  // body, 0120.. is 8193.
  const std::pair<const char*, Frame::Status> cases[] = {
      {"01..", Incomplete}, {"02... aa", Incomplete}, {"01... aa bb", Whole},  {".20..", Incomplete},
      {"....", BadLength},  {"0120..", BadLength},    {"ffffffff", BadLength},
  };
  for (const auto& [stream, status] : cases) EXPECT_EQ(frontFrame(hex(stream)).status, status) << stream;
}

TEST(Outbox, GivesUpOnlyTheFrameThatWasHalfSent) {
  // The frames take bytes 0-4, 5-10 and 11-15. After 5 sent bytes the cut falls between two frames
  // and nothing unsent is lost; after 10 the second frame is torn and goes.
  const std::pair<size_t, const char*> cases[] = {
      {0, "01... aa 02... bbcc 01... dd"},
      {2, "02... bbcc 01... dd"},
      {5, "02... bbcc 01... dd"},
      {10, "01... dd"},
      {15, ""},
  };
  for (const auto& [sent, kept] : cases) {
    Outbox outbox;
    outbox.add(hex("01... aa 02... bbcc 01... dd"));
    outbox.sent(sent / 2);
    outbox.sent(sent - sent / 2);
    outbox.dropBrokenFrame();
    EXPECT_THAT(outbox.unsent(), ElementsAreArray(hex(kept))) << sent;
  }
}

// A reply may hold a password: what has been taken, and what was dropped, is left nowhere behind.
TEST(Inbox, WipesWhatItHasGivenUpOrDropped) {
  const auto wiped = [](Inbox& inbox) {
    return std::ranges::all_of(inbox.room(), [](uint8_t byte) { return byte == 0; });
  };
  Inbox inbox;
  // The last frame announces 5 bytes and has 1, so it stays in the buffer until dropBrokenFrame.
  const std::vector<uint8_t> stream = hex("02... aabb 01... cc 05... dd");
  std::ranges::copy(stream, inbox.room().begin());
  inbox.filled(stream.size());
  Received message;
  ASSERT_EQ(inbox.take(Coding::Plain, message), Frame::Status::Whole);
  EXPECT_THAT(message.body(), ElementsAreArray(hex("aabb")));
  EXPECT_TRUE(wiped(inbox)) << "past the rest";
  ASSERT_EQ(inbox.take(Coding::Plain, message), Frame::Status::Whole);
  EXPECT_TRUE(wiped(inbox));
  inbox.dropBrokenFrame();
  EXPECT_EQ(inbox.room().size(), Inbox::kCapacity);
  EXPECT_TRUE(wiped(inbox)) << "after the broken frame";

  std::ranges::copy(hex("ffffffff aabb"), inbox.room().begin());
  inbox.filled(6);
  EXPECT_EQ(inbox.take(Coding::Plain, message), Frame::Status::BadLength);
  EXPECT_TRUE(wiped(inbox)) << "after a bad length";
}

}  // namespace
}  // namespace core
