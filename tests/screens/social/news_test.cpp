/*
 * Checks how messages are sorted under their tabs, then plays the message screen from the list to
 * the answers: proposals, whispers, a counterattack and the replies to an acceptance. A journey
 * taps a row by its position and a button by its picture's name, then compares the tip in view
 * with what the server received or now holds. Replies that the practice server would not give by
 * itself are pushed to the client.
 */
#include "core/protocol/replies/social.h"
#include "core/protocol/requests/social.h"
#include "practice_server/zone.h"
#include "screens/social/news/messages.h"
#include "support/journey.h"

namespace {

using namespace core::literals;
using screens::social::MessageTab;
using testing::ElementsAre;

constexpr engine::Point kCloseCorner{451, 185};
constexpr engine::Point kWritingArea{240, 378};
constexpr engine::Point row(int index) { return {240, 350 + 112 * index}; }

TEST(MessageTabs, PartitionByKindAndCloseUpAfterARemoval) {
  using screens::social::messagesUnder;
  // Ten kinds but a count of nine: the last 3 lies beyond the count and must not join index 2
  // under System. Kind 99 at index 8 belongs to no single tab and is found under All alone. Once
  // index 1 is removed, the private messages at 3 and 4 move up to 2 and 3.
  state::news_type = {4, 20, 3, 2, 21, 5, 1, 10, 99, 3};
  state::news = 9;
  EXPECT_THAT(messagesUnder(MessageTab::Battle), ElementsAre(0, 5, 6, 7));
  EXPECT_THAT(messagesUnder(MessageTab::Private), ElementsAre(1, 3, 4));
  EXPECT_THAT(messagesUnder(MessageTab::System), ElementsAre(2));
  EXPECT_EQ(messagesUnder(MessageTab::All).size(), 9U);

  screens::social::removeMessage(1);
  EXPECT_THAT(messagesUnder(MessageTab::Private), ElementsAre(2, 3));
  EXPECT_EQ(state::news, 8);
}

class MessageBox : public Journey {
 protected:
  // Asks the server's lord, not the client's state. The name must exist in the practice world, as
  // the result is dereferenced unchecked.
  bool swornTo(const core::Gb& name) { return server().lord().brother(*server().world().named(name)); }
};

TEST_F(MessageBox, AcceptsOneProposalAndRefusesAnother) {
  startOn("NewsView");
  shot("news");
  EXPECT_TRUE(shows("4分3"));
  tap("Button/sixin2.png");
  tap(row(0));
  EXPECT_TRUE(shows("主公,你收到一个结义请求"));
  shot("news-proposal");
  // The proposal is still open, so this tap must not leave the screen; at the end of the test the
  // same corner does.
  tap(kCloseCorner);
  tap("Button/tongyi.png");
  EXPECT_EQ(lastTip(), "结义成功!");
  EXPECT_TRUE(swornTo("铜雀春深"_gb));

  tap(row(1));
  tap("Button/jujue.png");
  EXPECT_EQ(lastTip(), "拒绝结义!");
  EXPECT_EQ(server().received<request::AnswerProposal>().back().name.text(), "卧龙岗主"_gb);
  EXPECT_FALSE(swornTo("卧龙岗主"_gb));
  EXPECT_FALSE(shows("义结金兰"));

  tap(kCloseCorner);
  EXPECT_EQ(screen(), "MainView");
  EXPECT_FALSE(shows("newsnum"));
}

TEST_F(MessageBox, WhispersWhatWasTypedEvenWithoutTheReturnKey) {
  startOn("NewsView");
  tap(row(3) - engine::Point{0, 10});
  EXPECT_THAT(server().received<request::LordCard>(), testing::IsEmpty());
  shot("whisper");
  tap("Button/fasong.png");
  EXPECT_EQ(lastTip(), "聊天不能为空!");

  tap(kWritingArea);
  game().type("好,酉时山下见。带上你最好的兵马,莫要误了时辰");
  shot("whisper-typed");
  tap("Button/fasong.png");
  EXPECT_EQ(lastTip(), "发送成功!");
  const auto sent = server().received<request::Whisper>();
  // One whisper in all, so the empty attempt above sent nothing.
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_EQ(core::a2u(sent[0].name), "锦帆游侠");
  EXPECT_EQ(core::a2u(sent[0].text), "好,酉时山下见。带上你最好的兵马,莫要误了时辰");
}

TEST_F(MessageBox, AnswersAnAttackerWithWordsOrArms) {
  startOn("NewsView");
  tap("Button/zhandou2.png");
  tap(row(0));
  shot("news-battle");
  tap("Button/shuoqiaoqiaohua.png");
  EXPECT_FALSE(shows("请确认操作"));
  tap("Button/fanhui2.png");

  tap(row(1));
  tap("Button/fanjidijun.png");
  EXPECT_EQ(screen(), "FightView");
  EXPECT_TRUE(shows("天下归心"));
}

TEST_F(MessageBox, TellsWhyAnAcceptanceFailed) {
  startOn("NewsView");
  const struct {
    int isaddfriend;
    std::vector<std::string> tips;
    std::vector<std::string> sounds;
  } cases[] = {
      {1, {"你的兄弟已满,添加失败!"}, {"music/music_ogg/cuowuyinxiao.ogg"}},
      {2, {"对方兄弟已满,添加失败!"}, {"music/music_ogg/meiyun.ogg"}},
      {3, {"请求已超时!"}, {"music/music_ogg/cuowuyinxiao.ogg"}},
      {4, {}, {}},
  };
  for (const auto& [code, tips, sounds] : cases) {
    // Takes in what came before, so that the second look holds the tips and sounds of this reply
    // alone. Code 4 must bring neither.
    game().see();
    server().pushBody(practice::with<reply::AnswerBrotherhood, state::isaddfriend>(code).body());
    settle();
    const drive::Sight sight = game().see();
    EXPECT_EQ(sight.tips, tips);
    EXPECT_EQ(sight.sounds, sounds);
  }
}

TEST_F(MessageBox, SaysOnceThatItIsEmpty) {
  start();
  // Needs the server from start(), and has to come before the screen opens and loads the messages.
  server().lord().messages.clear();
  startOn("NewsView");
  drag(row(2), row(0));
  EXPECT_THAT(game().history().tips, ElementsAre("暂无消息!"));
}

}  // namespace
