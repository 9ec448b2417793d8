/*
 * Takes in the bytes of each request, decodes them if they are coded, and passes them by their
 * code to one of the two logins or to a feature's rule. A login ties an account to the connection;
 * from then on each request gets a Session with that account's lord, caught up with the clock.
 * Rules that run by time get the same kind of Session once for each call of passSecond().
 */
#include "practice_server/zone.h"

#include <fmt/core.h>

#include <utility>

#include "core/net/base64.h"
#include "core/protocol/replies/special.h"
#include "practice_server/accounts.h"
#include "practice_server/net/port.h"

namespace practice {
namespace {

using core::wire::Bytes;

constexpr int32_t kKeyThatStartsCoding = 1'000'000'001;

// A client that connects again goes on coding, so each body has to tell. Base64 text has no zero byte,
// and the upper half of every message code is zero.
bool isCoded(const Bytes& payload) { return core::wire::codeOf(payload) > 0xFFFF; }

Bytes decoded(const Bytes& payload) {
  Bytes body(payload.size());
  // The text is never shorter than what it decodes to, so a buffer of its size is enough and is
  // then cut to the length returned.
  body.resize(core::parsepassword(payload, body));
  return body;
}

struct Lessons {
  std::set<Zone::Stage> learned;
};

}  // namespace

void Session::tip(const core::Gb& text) { send(reply::Tip{text}.body()); }
void Session::send(const Bytes& body) { connection_.send(body); }

void Session::amend(int32_t code, void* reply) {
  // Each amendment gets the same reply, so a later one sees what an earlier one changed. The
  // pointer has no type, so the code must fit the object.
  for (auto [next, end] = zone_.amendments_.equal_range(code); next != end; ++next)
    next->second(*this, reply);
}

Zone::Zone(World& world, const Accounts& accounts) : world_(world), accounts_(accounts) {
  on<request::TeachingProgress>([this](Session& s, const request::TeachingProgress& progress) {
    const auto rule = teaching_.find(progress.stage);
    // A stage without a rule is not noted. One with a rule is noted with the lord, so it runs once
    // for him even if the client reports it again.
    if (rule != teaching_.end() && s.lord.record<Lessons>().learned.insert(progress.stage).second)
      rule->second(s);
  });
}

void Zone::handle(Connection& connection, const Bytes& payload) {
  const bool coded = isCoded(payload);
  Bytes body = coded ? decoded(payload) : payload;
  const int32_t code = core::wire::codeOf(body);
  // Until an account is known, the connection follows the way its latest request came.
  if (connection.account.empty()) connection.coded = coded;

  const bool understood = code == request::ZoneLogin::kCode ? logIn(connection, body)
                          : code == request::Relogin::kCode ? logInAgain(connection, body)
                                                            : play(connection, body);
  if (!understood) complain(fmt::format("ignored request {}: unknown or too short", code));
  // Moved only after the request was dealt with, when logIn() has already put the blanked form in
  // its place.
  received.push_back(std::move(body));
}

// Blanks the key in `body`, which is kept.
bool Zone::logIn(Connection& connection, Bytes& body) {
  using enum reply::ZoneLogin::Result;
  request::ZoneLogin asked;
  const bool whole = core::wire::decode(body, asked);
  const std::string key = std::exchange(asked.key, {}).text();
  // Done before the length is judged, so a request cut short is kept without its key too.
  body = core::wire::encode(asked);
  if (!whole) return false;

  const std::string account = asked.account.text();
  // A refusal set beforehand serves for one login and is then used up. A failed check takes its
  // place.
  auto refusal = std::exchange(next_refusal_, std::nullopt);
  if (accounts_.check(account, key, asked.channel) != Accounts::Verdict::Accepted) refusal = Failed;
  if (refusal) {
    connection.send(core::wire::encode(reply::ZoneLogin{*refusal}));
    return true;
  }

  Lord& lord = world_.lord(account);
  lord.channel = asked.channel;
  const auto result = lord.name.empty() ? NewPlayer : ReturningPlayer;
  connection.send(core::wire::encode(reply::ZoneLogin{result, kKeyThatStartsCoding, asked.account}));
  // Set after the reply, so a first login is answered in the way it was asked and coding starts
  // with what follows.
  connection.coded = true;
  connection.account = account;
  logged_in_before_.insert(account);
  return true;
}

bool Zone::logInAgain(Connection& connection, const Bytes& body) {
  request::Relogin asked;
  if (!core::wire::decode(body, asked)) return false;
  const bool known = logged_in_before_.contains(asked.account.text());
  // An unknown account is not taken over, so a fresh connection stays without one and play() goes
  // on asking who it is.
  if (known) connection.account = asked.account.text();
  // This request is never coded, but whoever sends it has been coding since the first login.
  connection.coded = true;
  connection.send(reply::Relogin{known ? reply::Relogin::kAccepted : 0}.body());
  return true;
}

bool Zone::play(Connection& connection, const Bytes& body) {
  const auto rule = rules_.find(core::wire::codeOf(body));
  if (rule == rules_.end()) return false;
  if (connection.account.empty()) {
    // The request was understood but came too early, so it is answered and not complained about.
    connection.send(reply::ServerStatus{reply::ServerStatus::Status::WhoAreYou}.body());
    return true;
  }
  Session session = sessionOf(connection);
  return rule->second(session, body);
}

void Zone::passSecond(Connection& connection) {
  if (!connection.open() || connection.account.empty()) return;
  Session session = sessionOf(connection);
  for (const Rule& rule : timed_) rule(session);
}

Session Zone::sessionOf(Connection& connection) {
  Lord& lord = world_.lord(connection.account);
  // Catching up here lets every rule find the counters refilled and the day turned.
  lord.catchUp();
  return {*this, connection, lord};
}

}  // namespace practice
