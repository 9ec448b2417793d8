/*
 * Tries to break the game with random play, malformed replies, a stopped server and an account
 * server that misbehaves. The screen tests run once for each screen: a monkey acts on it, partly
 * while bad bodies are pushed from the practice server. The login tests put a socket of their own
 * in place of the account server and poll it in turn with the game's steps. Random choices come
 * from announced seeds. Surviving is most of what is tested, together with the player still being
 * able to leave.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <limits>

#include "core/net/framing.h"
#include "core/protocol/login.h"
#include "core/protocol/registry.h"
#include "engine/input_box.h"
#include "journeys/monkey.h"
#include "support/journey.h"

namespace {

using monkey::Monkey;

class OnEveryScreen : public Journey, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override { start({.signed_in = true, .seed = seed}); }

  // Opens the screen only if play has left it, so whatever earlier rounds did to it stays in
  // place.
  void comeBack() {
    if (screen() != GetParam()) game().open(GetParam());
  }

  // By the back key, or else by trying whatever is there.
  bool getsOut(Monkey& player) {
    // Only host calls made from here on count, as an exit asked for in an earlier round would
    // otherwise pass for a way out now.
    const size_t host_calls = game().history().host.size();
    const auto isOut = [&] {
      const auto& calls = game().history().host;
      return screen() != GetParam() || engine::director().ended() ||
             std::find(calls.begin() + host_calls, calls.end(), "ExitMyGame") != calls.end();
    };
    // The back key is tried first each time, and the monkey acts only if that did not help. After
    // 1000 tries the screen counts as a trap.
    for (int tries = 0; tries < 1000 && !isOut(); ++tries) {
      game().back();
      if (!isOut()) player.act();
    }
    return isOut();
  }

  // One seed drives the game, the monkey and the bad replies.
  const uint32_t seed = monkey::announcedSeed();
};

using Monkeys = OnEveryScreen;

TEST_P(Monkeys, NeitherCrashNorGetLockedIn) {
  Monkey player(game(), seed);
  for (int round = 1; round <= monkey::rounds(); ++round) {
    comeBack();
    player.act();
    if (round % 50 == 0) game().draw(1);
    // With 250 rounds, the way out is tried after rounds 125 and 250; the next round then returns
    // to the screen.
    if (round % 125 == 0) {
      ASSERT_TRUE(getsOut(player)) << "in round " << round << " on " << game().peek();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, Monkeys, testing::ValuesIn(monkey::everyScreen()), monkey::nameOf);

class HostileReplies : public OnEveryScreen {
 protected:
  // An id that nothing answers to may well have no picture.
  void TearDown() override {}

  // Numbers that pass a first check, and so reach further than noise does.
  int32_t awkwardNumber() {
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    constexpr int32_t kNumbers[] = {0,   -1,   -2,       kMost,    -kMost - 1, 50,       100,      200,
                                    300, 1701, 21110040, 11110030, 31110055,   29999999, 321110040};
    // Half of the numbers are small, from 0 to 12, and can pass as counts or indexes; the others
    // come from the table.
    return dice.below(2) == 0 ? dice.below(13) : kNumbers[dice.below(std::size(kNumbers))];
  }

  // Makes a body that starts with the layout's real code, so that it is taken for that message,
  // and fills the rest in one style picked at random.
  core::wire::Bytes hostile(const reply::Entry& layout) {
    enum Style { kSameEverywhere, kAwkward, kSmall, kNoise, kUnterminated, kShort, kStyles };
    const int style = dice.below(kStyles);
    // Drawn once, so that counts, ids and indexes in the body all agree on the same bad value.
    const int32_t same = awkwardNumber();
    core::wire::Bytes body;
    core::wire::Writer write(body);
    write(layout.code);
    while (body.size() < layout.size) {
      switch (style) {
        case kSameEverywhere: write(same); break;
        case kSmall: write(dice.below(4)); break;
        case kNoise: write(static_cast<uint8_t>(dice.below(256))); break;
        // No byte is zero, so a text field in the body has no end within its own bounds.
        case kUnterminated: write(uint8_t{0xB0}); break;
        // Serves both the awkward and the short style, with a new number for each write.
        default: write(awkwardNumber());
      }
    }
    // For a layout of 100 bytes this keeps the code and 0 to 49 bytes after it, so that the body
    // can end in the middle of a field.
    if (style == kShort) body.resize(sizeof layout.code + dice.below(static_cast<int>(layout.size)) / 2);
    return body;
  }

  // What the screen has lately asked for, in which its panels are the most likely to be interested.
  const reply::Entry& likelyLayout() {
    const auto all = reply::registry();
    const std::vector<int> asked = server().requestCodes();
    if (!asked.empty()) {
      const int back = dice.below(std::min(static_cast<int>(asked.size()), 6));
      // A reply's code is its request's code plus one. With back at 0 this looks for the answer to
      // the latest request, and at most for that to the sixth last.
      const auto answer = std::ranges::find(all, asked[asked.size() - 1 - back] + 1, &reply::Entry::code);
      if (answer != all.end()) return *answer;
    }
    // Reached when nothing was asked yet or when no layout answers the chosen request.
    return all[dice.below(static_cast<int>(all.size()))];
  }

  engine::Random dice{seed};
};

TEST_P(HostileReplies, AreSurvived) {
  Monkey player(game(), seed);
  // Each known message comes once in a bad form before the random rounds, so none is left to
  // chance.
  for (const reply::Entry& layout : reply::registry()) {
    comeBack();
    server().pushBody(hostile(layout));
    // Gives the game time to take in this reply before the next one arrives.
    game().wait(0.15);
  }
  for (int round = 1; round <= monkey::rounds(); ++round) {
    // Bad data may leave a screen waiting, which must not end the hunt.
    if (round % 40 == 0) game().open(GetParam());
    comeBack();
    if (dice.below(2) == 0) server().pushBody(hostile(likelyLayout()));
    player.act();
    if (round % 20 == 0) game().draw(1);
  }
}

INSTANTIATE_TEST_SUITE_P(, HostileReplies, testing::ValuesIn(monkey::everyScreen()), monkey::nameOf);

using KilledServer = Journey;

TEST_F(KilledServer, FramesGoOnAndAFreshServerMakesTheClientRestart) {
  start();
  game().stopServer();
  // With the server gone, the tap must still bring up its picture, so the game goes on drawing and
  // reacting.
  tap({455, 530});
  EXPECT_TRUE(shows("Button/heishiB.png"));

  game().startServer();
  settle();
  tap({200, 100});
  waitFor("UpdateLayer");
  // The restart is only recorded in the host's history, where the test can look for it.
  EXPECT_THAT(game().history().host, testing::Contains("RestartMyGame"));
}

// An account server that is not what it should be, on the port that the client knows; the practice server
// serves the pages and the zone. Once a connection is taken, its conduct speaks on every poll.
class AccountImpostor {
 public:
  using Conduct = std::function<void(AccountImpostor&)>;

  AccountImpostor() {
    // Port 0 lets the system pick a free port, which getsockname then writes back into the
    // address.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener_, 8) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      throw std::runtime_error("cannot listen on loopback");
    }
    port = ntohs(address.sin_port);
  }
  // The object owns its two descriptors, and a copy would close them a second time.
  AccountImpostor(const AccountImpostor&) = delete;
  AccountImpostor& operator=(const AccountImpostor&) = delete;
  ~AccountImpostor() {
    hangUp();
    close(listener_);
  }

  // Must be called again and again, as nothing here blocks or runs by itself. It takes new
  // connections, notes whether anything was heard, then lets the conduct act.
  void poll() {
    for (int fresh; (fresh = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) {
      // Only one connection is kept: a newer one ends the one before.
      hangUp();
      peer_ = fresh;
      ++connections;
    }
    std::array<char, 4096> heard;
    // What the client says is thrown away; only the fact that it spoke is kept.
    for (ssize_t count; peer_ >= 0 && (count = read(peer_, heard.data(), heard.size())) > 0;) asked = true;
    if (peer_ >= 0 && conduct) conduct(*this);
  }

  void send(std::span<const uint8_t> bytes) {
    // What does not go is lost, as on a real line; the client may have hung up.
    if (peer_ >= 0 && !bytes.empty())
      static_cast<void>(::send(peer_, bytes.data(), bytes.size(), MSG_NOSIGNAL));
  }
  void sendFrame(const core::wire::Bytes& body) {
    std::vector<uint8_t> frame;
    core::appendFrame(frame, body, core::Coding::Plain);
    send(frame);
  }
  void hangUp() {
    // The descriptor is set to -1 as it is closed, so hanging up twice does no harm, even from
    // within a conduct.
    if (peer_ >= 0) close(std::exchange(peer_, -1));
  }

  Conduct conduct;
  int port = 0;
  bool asked = false;  // on this connection or an earlier one
  int connections = 0;
  // Counted by the conducts that need it, not by poll(), and not reset for a new connection.
  int polls = 0;
  engine::Random dice{monkey::announcedSeed()};

 private:
  int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  int peer_ = -1;
};

// As for an account server that cannot be reached.
constexpr std::string_view kNetworkError = "网络异常,请重试!";

// A zone list whose every number and text is out of bounds somewhere.
core::wire::Bytes wildZoneList(engine::Random& dice, int zone_port) {
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  constexpr int32_t kNumbers[] = {-kMost - 1, -3, -2, -1, 0, 1, 3, 4, 5, 99, kMost};
  const auto number = [&] { return kNumbers[dice.below(std::size(kNumbers))]; };
  reply::ZoneList list{.zoneCount = number(), .accountZone = number()};
  for (int zone = 0; zone < reply::ZoneList::kMostZones; ++zone) {
    list.zoneState[zone] = reply::ZoneList::State{number()};
    // About half of the zones get the real port, so that some choices lead past the list to a
    // server that answers.
    list.zonePort[zone] = dice.below(2) == 0 ? zone_port : number();
    list.zoneIp[zone].bytes.fill(dice.below(2) == 0 ? '9' : '\xFF');  // no end, and no address
    list.zoneName[zone].bytes.fill(static_cast<char>(0xB0 + dice.below(2)));
  }
  list.userId.bytes.fill('\xC1');
  list.key.bytes.fill('k');
  return core::wire::encode(list);
}

core::wire::Bytes wire32(uint32_t value) {
  core::wire::Bytes bytes;
  core::wire::Writer{bytes}(value);
  return bytes;
}

struct Impersonation {
  std::string_view name;
  std::function<void(AccountImpostor&, int zone_port)> conduct;
  // Left empty where the login may go on waiting; the test then checks only that the game can be
  // left.
  std::string_view ends_login = {};  // what the login then shows, no longer busy, if it gives up
};

// Lets GoogleTest print a failing case by its name instead of as raw bytes.
void PrintTo(const Impersonation& each, std::ostream* out) { *out << each.name; }

const Impersonation kImpersonations[] = {
    {"HangsUpAtOnce", [](AccountImpostor& self, int) { self.hangUp(); }, kNetworkError},
    {"SaysNothing", [](AccountImpostor&, int) {}},
    {"SendsNoiseWithoutEnd",
     [](AccountImpostor& self, int) {
       std::vector<uint8_t> noise(4096);
       for (uint8_t& byte : noise) byte = static_cast<uint8_t>(self.dice.below(256));
       self.send(noise);
     }},
    {"PromisesAFrameWithoutEnd",
     [](AccountImpostor& self, int) {
       // The length goes out once, on the first poll, and announces 4294967280 bytes. Every poll
       // then adds 4096, so the frame stays unfinished.
       if (self.polls++ == 0) self.send(wire32(0xFFFFFFF0));
       self.send(std::vector<uint8_t>(4096, 0x33));
     }},
    {"SendsEmptyFrames", [](AccountImpostor& self, int) { self.send(wire32(0)); }},
    {"AnswersWithWildZoneLists",
     [](AccountImpostor& self, int zone) {
       // After the first request a list goes out on polls 0, 30, 60 and so on, which leaves the
       // game time to show each one.
       if (self.asked && self.polls++ % 30 == 0) self.sendFrame(wildZoneList(self.dice, zone));
     }},
    {"HangsUpAfterAZoneList",
     [](AccountImpostor& self, int zone) {
       if (!self.asked) return;
       self.sendFrame(
           core::wire::encode(reply::ZoneList{.zoneCount = 1, .zonePort = {zone}, .zoneIp = {"127.0.0.1"}}));
       self.hangUp();
       // The next connection must ask again before it gets its list.
       self.asked = false;
     }},
    {"TricklesAZoneListAByteAStep",
     [](AccountImpostor& self, int zone) {
       if (!self.asked) return;
       std::vector<uint8_t> frame;
       core::appendFrame(frame, core::wire::encode(reply::ZoneList{.zoneCount = 1, .zonePort = {zone}}),
                         core::Coding::Plain);
       // The same frame is built on each poll, and the counter picks the one byte to send. Past
       // the end nothing more is sent.
       if (self.polls < std::ssize(frame)) self.send(std::span(frame).subspan(self.polls++, 1));
     }},
    {"AnswersWithOtherMessages",
     [](AccountImpostor& self, int) {
       if (!self.asked) return;
       constexpr int32_t kCodes[] = {reply::ManageAccount::kCode, reply::ZoneLogin::kCode, 330, 0, -1, 300};
       core::wire::Bytes body = wire32(kCodes[self.dice.below(std::size(kCodes))]);
       // Adds up to 299 bytes, all of the same random value, so the length fits the code only by
       // chance.
       body.resize(body.size() + self.dice.below(300), static_cast<uint8_t>(self.dice.below(256)));
       self.sendFrame(body);
     }},
    {"SendsAShortZoneList",
     [](AccountImpostor& self, int) {
       // The code alone, with none of the fields that should follow it.
       if (self.asked && self.polls++ % 20 == 0) self.sendFrame(wire32(reply::ZoneList::kCode));
     }},
};

// On a channel that signs in by itself at the enter button, and so asks the account server for the zone list.
class HostileAccountServer : public Journey, public testing::WithParamInterface<Impersonation> {
 protected:
  static constexpr int kSteps = 900;

  void run(AccountImpostor& impostor, int steps) {
    for (int step = 0; step < steps; ++step) {
      // The impostor goes first, so what it sends can be waiting when the game takes its step.
      impostor.poll();
      game().step();
    }
  }
};

TEST_P(HostileAccountServer, IsSurvivedAndTheGameCanBeLeft) {
  AccountImpostor impostor;
  // The impostor must exist before the start, because the game is given its port.
  start({.channel = 11, .account_port = impostor.port});
  waitUntil([&] { return screen() == "EnterGame" && shows("请登陆游戏"); });
  // Set only now, since the zone's port comes from the practice server that the start brings up.
  // It is copied into the conduct.
  impostor.conduct = [&, zone = server().ports().zone](AccountImpostor& self) {
    GetParam().conduct(self, zone);
  };

  tap("Button/denglu.png");
  run(impostor, kSteps);
  EXPECT_GE(impostor.connections, 1);
  if (const std::string_view ends = GetParam().ends_login; !ends.empty()) {
    EXPECT_FALSE(game().busy());
    EXPECT_TRUE(shows(ends));
    EXPECT_EQ(lastTip(), ends);
  }
  // The zone list's rows, if there is one; a zone that cannot be reached is given up on.
  engine::Random dice(monkey::announcedSeed());
  for (int taps = 0; taps < 12; ++taps) {
    impostor.poll();
    // Taps fall between 100 and 379 across and between 200 and 499 along the other axis.
    tap({static_cast<float>(100 + dice.below(280)), static_cast<float>(200 + dice.below(300))});
    run(impostor, 20);
  }
  const size_t host_calls = game().history().host.size();
  game().back();
  run(impostor, 5);
  const auto& calls = game().history().host;
  // Ending the game, reaching another screen or asking the host to exit all count as leaving.
  EXPECT_TRUE(engine::director().ended() || screen() != "EnterGame" ||
              std::find(calls.begin() + host_calls, calls.end(), "ExitMyGame") != calls.end())
      << game().peek();
}

// With a typed account: the login and the registration alike give up when the server hangs up unanswered.
TEST_F(HostileAccountServer, ThatHangsUpUnansweredEndsATypedLoginAndARegistration) {
  AccountImpostor impostor;
  impostor.conduct = [](AccountImpostor& self) { self.hangUp(); };
  start({.channel = 12, .account_port = impostor.port});
  waitUntil([&] { return screen() == "EnterGame" && shows("请登陆游戏"); });
  const auto fill = [&](engine::Point box, std::string_view text) {
    game().tap(box);
    ASSERT_TRUE(engine::director().focus());
    // Empties the box first, as typing would otherwise add to any text it already holds.
    engine::director().focus()->setText("");
    game().type(text);
  };
  const auto submit = [&] {
    const size_t tips = game().history().tips.size();
    game().tap({240, 515});
    run(impostor, kSteps);
    EXPECT_FALSE(game().busy());
    // Exactly one new tip: the failure must be told, and not repeated while the remaining steps
    // run.
    EXPECT_EQ(game().history().tips.size(), tips + 1);
    EXPECT_EQ(lastTip(), kNetworkError);
  };

  tap("Button/denglu.png");
  fill({265, 288}, "xuande");
  fill({265, 346}, "peach-garden");
  submit();
  EXPECT_TRUE(shows(kNetworkError));

  tap("Button/denglu.png");
  tap("Button/my_zhuce.png");
  fill({265, 404}, "bei@shu.cn");
  submit();
}

// The names become part of the test names, so they must differ and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, HostileAccountServer, testing::ValuesIn(kImpersonations),
                         [](const auto& each) { return std::string(each.param.name); });

}  // namespace
