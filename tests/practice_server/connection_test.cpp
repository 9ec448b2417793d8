/*
 * Talks to an in-process server through bare sockets and checks what comes back on the account and
 * zone ports: registration, login, coding, pushes and dropped connections. Replies arrive because
 * reading one through Player also polls the server. The order of calls matters throughout, since
 * each reply is matched against the next message in the queue and a connection's coding changes
 * once a login succeeds.
 */
#include <gmock/gmock.h>

#include "core/protocol/replies/entry.h"
#include "core/protocol/replies/special.h"
#include "player.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

using core::Channel;
using core::Coding;
using namespace core::literals;
using LoginResult = reply::ZoneLogin::Result;

TEST(Accounts, RegistersChecksAndChangesPasswords) {
  using enum request::ManageAccount::Action;
  using enum reply::ManageAccount::Result;
  Server server;
  Player player(server, server.ports().account);
  const auto manage = [&](request::ManageAccount asked) {
    return player.ask<reply::ManageAccount>(asked).result;
  };
  const auto list = [&](const char* password) {
    return player.ask<reply::ZoneList>(request::ZoneList{"ma", password, Channel::TypedAccount});
  };

  EXPECT_EQ(list("secret").zoneCount, reply::ZoneList::kNoSuchAccount);
  EXPECT_EQ(manage({Register, "nowhere", "ma", "secret"}), BadMail);
  EXPECT_EQ(manage({Register, "ma@example.com", "ma", "secret"}), Registered);
  // The name is refused although this mail is free, and the next line is refused for the mail
  // although its name is free. Neither attempt may alter the account, or the password checks below
  // would fail.
  EXPECT_EQ(manage({Register, "other@example.com", "ma", "x"}), AccountExists);
  EXPECT_EQ(manage({Register, "ma@example.com", "other", "x"}), MailInUse);
  EXPECT_EQ(manage({ChangePassword, "other@example.com", "ma", "x"}), ChangeFailed);

  const reply::ZoneList zones = list("secret");
  EXPECT_EQ(zones.zoneCount, 3);
  EXPECT_EQ(zones.zonePort[0], server.ports().zone);
  EXPECT_EQ(zones.zoneIp[0].text(), "127.0.0.1");
  EXPECT_TRUE(zones.key.empty());

  EXPECT_EQ(manage({ChangePassword, "ma@example.com", "ma", "newer"}), PasswordChanged);
  EXPECT_EQ(list("secret").zoneCount, reply::ZoneList::kWrongPassword);

  Player zone(server, server.ports().zone);
  // The zone must know the changed password too: the old one fails and the newer one gets in.
  EXPECT_EQ(zone.logIn({"ma", "secret", Channel::TypedAccount}).result, LoginResult::Failed);
  EXPECT_EQ(zone.logIn({"ma", "token", Channel::Standard}).result, LoginResult::Failed);
  EXPECT_EQ(zone.logIn({"ma", "newer", Channel::TypedAccount}).result, LoginResult::NewPlayer);
  EXPECT_TRUE(server.received<request::ZoneLogin>().back().key.empty());
}

TEST(Zone, AnswersOnlyAfterALoginAndThenCoded) {
  Server server;
  Player player(server, server.ports().zone);
  player.send(request::LordSummary{});
  EXPECT_EQ(player.next(), (core::wire::Bytes{44, 1, 0, 0, 3, 0, 0, 0}));

  // Holds for one login only, so the same account gets in on the second try.
  server.zone().refuseNextLogin(LoginResult::WrongZone);
  EXPECT_EQ(player.logIn({kVeteranAccount}).result, LoginResult::WrongZone);
  EXPECT_EQ(player.logIn({kVeteranAccount}).result, LoginResult::ReturningPlayer);

  player.send(request::Settings{});
  // The request went out in the coding that the login switched on. Reading the answer as Plain
  // leaves its body undecoded, which shows that the server really coded it.
  player.coding = Coding::Plain;
  const auto text = player.next().value();
  EXPECT_EQ(std::string(text.begin(), text.end()), "3wAAAAIAAAA=");
  // Codes are listed in order of arrival, including the summary refused before the login and the
  // login that was turned away.
  EXPECT_THAT(server.requestCodes(), testing::ElementsAre(7, 212, 212, 222));
}

TEST(Zone, AsksWhoCameBackAfterADrop) {
  Server server;
  Player first(server);
  server.dropConnections();
  EXPECT_TRUE(first.wasDropped());

  Player again(server, server.ports().zone);
  // The claim itself travels Plain, while its answer is already read as Base64, so the coding is
  // switched between sending and awaiting.
  const auto claim = [&](std::string_view account) {
    again.coding = Coding::Plain;
    again.send(request::Relogin{account});
    again.coding = Coding::Base64;
    return again.await<reply::Relogin>().result;
  };
  // Set by hand, as this connection carries on from the dropped one and never calls logIn().
  again.coding = Coding::Base64;
  EXPECT_EQ(again.ask<reply::ServerStatus>(request::LordSummary{}).status,
            reply::ServerStatus::Status::WhoAreYou);
  EXPECT_EQ(claim("stranger"), 0);
  EXPECT_EQ(claim(kVeteranAccount), 1);
  EXPECT_EQ(again.ask<reply::Hub>(request::LordSummary{}).get<state::level>(), 120);
  EXPECT_EQ(state::level, 1) << "the server must leave the client's state alone";
}

TEST(Zone, Pushes) {
  Server server;
  Player player(server);
  server.pushTip("你好"_gb);
  server.pushAnnouncement("捷报"_gb, 2);
  server.kick();
  EXPECT_EQ(player.await<reply::Tip>().text, "你好"_gb);
  EXPECT_EQ(player.await<reply::Announcement>().text.text(), "捷报"_gb);
  EXPECT_EQ(player.await<reply::ServerStatus>().status, reply::ServerStatus::Status::SignedInElsewhere);

  server.zone().everySecond([](Session& s) { s.tip("滴"_gb); });
  // The five turns of next() wait 0 + 5 + 10 + 15 + 20 = 50 ms at most, far less than the second
  // after which the tip is due.
  EXPECT_FALSE(player.next());
  server.advance(std::chrono::seconds(1));
  EXPECT_EQ(player.await<reply::Tip>().text, "滴"_gb);
}

TEST(Zone, SurvivesBadInput) {
  Server server;
  Player good(server);
  Player bad(server, kNewAccount);

  good.sendBody({0xE7, 0x03, 0, 0});  // unknown
  good.sendBody({179, 0, 0, 0, 4});   // short
  // The header announces 8 bytes and only 2 follow, so the server has to keep the piece and wait.
  good.sendBytes({8, 0, 0, 0, 'B', 'w'});
  EXPECT_FALSE(good.next());

  bad.sendBytes({0xFF, 0xFF, 0, 0});
  EXPECT_TRUE(bad.wasDropped());

  // These 6 bytes complete the 8 announced above. The hub reply shows that the earlier bad bodies
  // did not cost this player the connection.
  good.sendBytes({'A', 'A', 'A', 'A', '=', '='});
  good.await<reply::Hub>();
}

TEST(Server, RefusesAPortInUse) {
  const Server first;
  EXPECT_THROW(Server({.ports = {.http = first.ports().http}}), std::runtime_error);
  EXPECT_THROW(Server({.ports = {.zone = first.ports().zone}}), std::runtime_error);
}

}  // namespace
}  // namespace practice
