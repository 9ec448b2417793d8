// The zone server: it logs lords in and hands each request to the rule that a feature has set for it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/protocol/login.h"
#include "core/protocol/requests/entry.h"
#include "core/protocol/wire.h"
#include "practice_server/session.h"

namespace practice {

class Accounts;

class Zone {
 public:
  using Stage = request::TeachingProgress::Stage;
  using Rule = std::function<void(Session&)>;

  Zone(World& world, const Accounts& accounts);

  // The rule is called with the session and, if it takes one, the request. It replaces any earlier rule.
  template <class Request>
  void on(auto rule) {
    rules_[Request::kCode] = [rule](Session& session, const core::wire::Bytes& body) {
      Request asked{};
      if (!core::wire::decode(body, asked)) return false;
      if constexpr (requires { rule(session, asked); }) {
        rule(session, asked);
      } else {
        rule(session);
      }
      return true;
    };
  }

  // For a test of what a screen does while it waits.
  template <class Request>
  void silence() {
    on<Request>([](Session&) {});
  }

  // Lets a feature set its fields in another's reply, just before that is sent.
  template <class Reply>
  void amend(std::function<void(Session&, Reply&)> amendment) {
    amendments_.emplace(Reply::kCode, [amendment](Session& session, void* reply) {
      amendment(session, *static_cast<Reply*>(reply));
    });
  }

  // Runs once for a lord, when his teaching reports that stage. It replaces any earlier rule.
  void onTeaching(Stage stage, Rule rule) { teaching_[stage] = std::move(rule); }

  // Runs for everyone who is logged in, whenever the clock shows another second: the place for pushes.
  void everySecond(Rule rule) { timed_.push_back(std::move(rule)); }

  // The next login gets this result, whoever it is.
  void refuseNextLogin(reply::ZoneLogin::Result result) { next_refusal_ = result; }

  // For the server.
  void handle(Connection& connection, const core::wire::Bytes& payload);
  void passSecond(Connection& connection);
  std::vector<core::wire::Bytes> received;

 private:
  friend class Session;

  bool logIn(Connection& connection, core::wire::Bytes& body);
  bool logInAgain(Connection& connection, const core::wire::Bytes& body);
  bool play(Connection& connection, const core::wire::Bytes& body);
  Session sessionOf(Connection& connection);

  World& world_;
  const Accounts& accounts_;
  std::map<int32_t, std::function<bool(Session&, const core::wire::Bytes&)>> rules_;
  std::multimap<int32_t, std::function<void(Session&, void*)>> amendments_;
  std::map<Stage, Rule> teaching_;
  std::vector<Rule> timed_;
  std::set<std::string> logged_in_before_;
  std::optional<reply::ZoneLogin::Result> next_refusal_;
};

}  // namespace practice
