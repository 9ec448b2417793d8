// The world chat. The rivals fill its log at the start, and one of them speaks up now and then.
#include <deque>

#include "core/protocol/replies/social.h"
#include "core/protocol/requests/social.h"
#include "practice_server/features.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

using namespace core::literals;

constexpr size_t kLogLines = 24;
constexpr int kSecondsBetweenRemarks = 45;

constexpr std::string_view kRemarks[] = {
    "初来乍到,请各位主公多多关照!",
    "谁又偷了我的军粮?",
    "诚招结义兄弟,每日互赠宝物。",
    "定军山上风大,诸位带足兵马再来。",
    "天下大势,分久必合,合久必分。今日且与诸君痛饮一杯!",
    "黑市刷出了好东西,可惜元宝不够。",
    "副将五行相生,战力能涨不少。",
    "竞技场里见真章,哪位来战?",
    "俘虏的粮熟了记得早收,晚了就便宜别人啦。",
    "刚开金宝箱得了一员名将,哈哈!",
    "官职越高,带的兵越多。",
    "胜败乃兵家常事,改日再来讨教。",
    "主将升到五星还能多一个技能。",
};

struct Line {
  core::Gb name;
  core::Gb text;
};

struct Chat {
  // The remarks and the system's line together make exactly kLogLines, so the log is full from the
  // start and stays so. pushUnheard counts on that.
  explicit Chat(World& world) : next_remark(world.now() + kSecondsBetweenRemarks) {
    while (log.size() < kLogLines - 1) addRemark(world);
    add({"系统"_gb, "请各位主公以礼相待,文明发言。"_gb});
  }

  void add(Line line) {
    log.push_back(std::move(line));
    if (log.size() > kLogLines) log.pop_front();
    // Counts all lines ever added, including those dropped from the log, so a listener's place can
    // be told by a number alone.
    ++said;
  }

  // In turn, so that the chat leaves the world's luck alone.
  void addRemark(World& world) {
    // Steps of five through the rivals: with 9 of them, the line numbered 3 goes to rival 6. There
    // must be at least one.
    const Lord& speaker = *world.rivals()[said * 5 % world.rivals().size()];
    add({speaker.name, core::u2a(kRemarks[said % std::size(kRemarks)])});
  }

  std::deque<Line> log;
  size_t said = 0;
  int64_t next_remark;
};

struct Listener {
  // A new listener starts level with the chat, so older lines do not count as unheard.
  explicit Listener(Lord& lord) : heard(lord.world.record<Chat>().said) {}

  size_t heard;
  bool joined = false;  // nothing is pushed to him unasked until he has looked into the chat
};

void pushUnheard(Session& s) {
  const Chat& chat = s.world.record<Chat>();
  size_t& heard = s.lord.record<Listener>().heard;
  // Lines already dropped from the log are skipped. With 30 said and 27 heard, left runs from 3 to
  // 1 and reads rows 21, 22 and 23, oldest first.
  for (size_t left = std::min(chat.said - heard, kLogLines); left > 0; --left) {
    const Line& line = chat.log[kLogLines - left];
    s.reply(with<reply::ChatLine, state::talkinfo2name, state::talkinfo2>(core::Name(line.name),
                                                                          core::GbField<65>(line.text)));
  }
  heard = chat.said;
}

void sendLog(Session& s) {
  const Chat& chat = s.world.record<Chat>();
  reply::ChatLog answer;
  for (int row = 0; const Line& line : chat.log) {
    answer.set<state::talkinfo2name>(row, line.name);
    answer.set<state::talkinfo2>(row++, line.text);
  }
  Listener& listener = s.lord.record<Listener>();
  // The log holds all that was said, so none of it may be pushed again.
  listener.heard = chat.said;
  listener.joined = true;
  s.reply(answer);
}

void speak(Session& s, const request::Chat& asked) {
  // The waiting lines go out before his own is added, since a full log would drop its oldest line
  // for it. The second push then brings him his own words.
  pushUnheard(s);
  if (!asked.text.empty()) s.world.record<Chat>().add({s.lord.name, asked.text});
  pushUnheard(s);
}

void passTime(Session& s) {
  if (!s.lord.record<Listener>().joined) return;
  Chat& chat = s.world.record<Chat>();
  // The time of the next remark belongs to the world's chat, so once one listener has set off a
  // remark the others only receive it.
  if (s.world.now() >= chat.next_remark) {
    chat.addRemark(s.world);
    chat.next_remark = s.world.now() + kSecondsBetweenRemarks;
  }
  pushUnheard(s);
}

}  // namespace

void addChatRules(Zone& zone) {
  zone.on<request::ChatLog>(sendLog);
  zone.on<request::Chat>(speak);
  zone.everySecond(passTime);
}

}  // namespace practice
