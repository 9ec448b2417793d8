/*
 * Tests the chat at two levels: ChatLog directly, for how text is split into lines, and the chat
 * screen against the practice server. say() goes through the input box like a player, while push()
 * sends a line from the server unasked. Chat lines may hold control bytes, lack a terminator or
 * arrive ahead of the log, and each must still appear once and keep to its row. The remaining
 * tests follow a name in the chat to its card and a sworn brotherhood, and check the level needed
 * to speak.
 */
#include "core/protocol/replies/social.h"
#include "core/protocol/requests/social.h"
#include "practice_server/zone.h"
#include "screens/social/chat/chat_log.h"
#include "support/journey.h"

namespace {

using namespace core::literals;
using screens::social::ChatLog;

constexpr engine::Point kInput{280, 118};

// Recurses down to 0, so count must not be negative.
core::Gb times(int count, const core::Gb& text) {
  return count == 0 ? core::Gb() : text + times(count - 1, text);
}

TEST(ChatLines, WrapAfterTwentyCharactersAndNeverInsideOne) {
  const core::Gb wide = "汉"_gb;
  const core::Gb narrow = "a"_gb;
  // The limit counts characters, not bytes: twenty wide ones take forty bytes and still fit on one
  // line. A text gets two lines at most, so of 21 narrow and 21 wide characters the last two are
  // dropped. An empty text adds nothing, not even the name.
  const struct {
    core::Gb text;
    std::vector<core::Gb> lines;
  } cases[] = {
      {{}, {}},
      {times(20, wide), {"名"_gb, times(20, wide)}},
      {times(21, narrow), {"名"_gb, times(20, narrow), narrow}},
      {narrow + times(20, wide), {"名"_gb, narrow + times(19, wide), wide}},
      {times(21, narrow) + times(21, wide), {"名"_gb, times(20, narrow), narrow + times(19, wide)}},
      // A line break or another control byte from the server would draw outside the row.
      {core::Gb::fromBytes("a\nb\r\tc"), {"名"_gb, core::Gb::fromBytes("a b  c")}},
  };
  for (const auto& [text, expected] : cases) {
    ChatLog log;
    log.addtalkline("名"_gb, text);
    // The log fills from the bottom: two expected lines are kLines - 2 and kLines - 1, and the
    // line before them must be empty. With none expected, first is kLines and the loop does not
    // run.
    const int first = ChatLog::kLines - static_cast<int>(expected.size());
    EXPECT_TRUE(log.line(first - 1).text.empty());
    for (int i = first; i < ChatLog::kLines; ++i) {
      EXPECT_EQ(core::a2u(log.line(i).text), core::a2u(expected[i - first]));
      EXPECT_EQ(log.line(i).isname, i == first);
    }
  }
}

TEST(ChatLines, NamesAreShownOnOneLine) {
  ChatLog log;
  log.addtalkline(core::Gb::fromBytes("A\nB"), "a"_gb);
  EXPECT_EQ(log.line(ChatLog::kLines - 2).text, core::Gb::fromBytes("A B"));
}

class WorldChat : public Journey {
 protected:
  void say(std::string_view words) {
    tap(kInput);
    game().type(words);
    tap("Button/send_nor.png");
  }

  void push(const core::Gb& name, const core::Gb& text) {
    const auto line = practice::with<reply::ChatLine, state::talkinfo2name, state::talkinfo2>(
        core::Name(name), core::GbField<65>(text));
    server().pushBody(line.body());
    settle();
  }

  // Copies of a text laid under it as its edge are not shown again.
  int timesShown(std::string_view text) {
    // A copy counts as an edge when the same text lies within 2 of it in both directions and has
    // an edge of the copy's colour. Entries are told apart by address, so both searches must run
    // over this one vector.
    const auto texts = game().peek().texts;
    return static_cast<int>(std::ranges::count_if(texts, [&](const drive::Seen& seen) {
      return seen.what == text && std::ranges::none_of(texts, [&](const drive::Seen& over) {
               return &over != &seen && over.what == text && over.edge && over.edge == seen.colour &&
                      std::abs(over.box.origin.x - seen.box.origin.x) <= 2 &&
                      std::abs(over.box.origin.y - seen.box.origin.y) <= 2;
             });
    }));
  }
};

TEST_F(WorldChat, LeadsToOneBrotherAndTheMessageBoxToAnother) {
  startOn("FullScreenTalk");
  say("诸位安好,A计划照旧");
  EXPECT_EQ(timesShown("诸位安好,A计划照旧"), 1);
  shot("chat");
  tap("云中老将:");
  // Neither of these two names may ask for a card.
  tap("系统:");
  EXPECT_THAT(server().received<request::LordCard>(), testing::IsEmpty());

  push("山野樵夫"_gb, "有人结义吗"_gb);
  tap("山野樵夫:");
  EXPECT_EQ(server().received<request::LordCard>().at(0).source, 6);
  EXPECT_TRUE(shows("Handbook/lock.png"));
  shot("chat-card");
  EXPECT_THROW(say("卡片开着"), std::runtime_error) << "the box took the focus under the card";

  tap("Button/yijiejinlan.png");
  EXPECT_EQ(lastTip(), "结义请求已发送!");
  say("多谢");
  EXPECT_TRUE(shows("多谢"));
  tap({55, 760});
  EXPECT_EQ(screen(), "MainView");

  // The second brother comes from a request in the message box, so the list at the end must hold
  // both.
  startOn("NewsView");
  tap("铜雀春深想与主公义结金兰。");
  tap("Button/tongyi.png");
  startOn("FriendView");
  tap("Button/jieyibl.png");
  EXPECT_TRUE(shows("4/6"));
  EXPECT_TRUE(shows("山野樵夫"));
  EXPECT_TRUE(shows("铜雀春深"));
}

// Each row is a line high: a text of two lines drew over the name above it.
TEST_F(WorldChat, ShowsEachRowOnOneLine) {
  startOn("FullScreenTalk");
  // A name that fills its field, without a terminator, and in letters that stand for others elsewhere.
  const auto line = practice::with<reply::ChatLine, state::talkinfo2name, state::talkinfo2>(
      core::Name(core::Gb::fromBytes(std::string(12, 'A'))),
      core::GbField<65>(core::Gb::fromBytes("one\ntwo")));
  // core::Name ends twelve letters with a terminator, so the byte after them is overwritten in the
  // finished body. The name then fills its field with thirteen letters. The search must find the
  // twelve letters for this to write in the right place.
  core::wire::Bytes body = line.body();
  const std::string twelve(12, 'A');
  *(std::search(body.begin(), body.end(), twelve.begin(), twelve.end()) + 12) = 'A';
  server().pushBody(body);
  settle();
  EXPECT_EQ(timesShown(std::string(13, 'A') + ":"), 1);
  EXPECT_EQ(timesShown("one two"), 1);
  for (const drive::Seen& seen : game().peek().texts)
    EXPECT_EQ(seen.what.find('\n'), std::string::npos) << seen.what;
}

TEST_F(WorldChat, IsOnlyReadBelowLevelFive) {
  // The level is lowered in prepare, before the screen opens. The player still sees the words
  // refused, but no request may carry them.
  start({.signed_in = true, .prepare = [](practice::Server& server) { server.lord().level = 4; }});
  startOn("FullScreenTalk");
  say("你好");
  EXPECT_EQ(lastTip(), "发言失败,达到5级后开启发言功能!");
  EXPECT_TRUE(shows("你好"));
  EXPECT_THAT(server().received<request::Chat>(), testing::IsEmpty());

  // The others go on talking.
  state::MainView7 = false;
  // The flag was cleared just above, so it can be set again only by something that happens after
  // the refusal.
  waitUntil([] { return static_cast<bool>(state::MainView7); });
}

TEST_F(WorldChat, KeepsLinesThatOvertakeTheLogAndShowsEachOnce) {
  start();
  // Holds the log back so that the two pushed lines arrive first; the test then delivers it by
  // hand.
  server().zone().silence<request::ChatLog>();
  startOn("FullScreenTalk");
  push("甲"_gb, "两处都有"_gb);
  push("乙"_gb, "抢先一步"_gb);

  reply::ChatLog log;
  log.set<state::talkinfo2>(0, "最旧的话"_gb);
  // The same name and text as a line already pushed. Merging must recognise it, yet keep the other
  // pushed line, which the log lacks.
  log.set<state::talkinfo2name>(1, "甲"_gb);
  log.set<state::talkinfo2>(1, "两处都有"_gb);
  server().pushBody(log.body());
  settle();
  for (const auto* text : {"最旧的话", "两处都有", "抢先一步"}) EXPECT_EQ(timesShown(text), 1) << text;
}

}  // namespace
