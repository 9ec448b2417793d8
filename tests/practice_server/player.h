// A bare connection to the practice server, for tests of its rules that need no screen.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/net/framing.h"
#include "core/protocol/login.h"
#include "practice_server/net/port.h"
#include "practice_server/server.h"
#include "practice_server/world/world.h"

namespace practice {

class Player {
 public:
  // Connects, and no more.
  Player(Server& server, int port);
  // Connects to the zone and logs in.
  explicit Player(Server& server, std::string_view account = kVeteranAccount);

  reply::ZoneLogin logIn(const request::ZoneLogin& login);

  void sendBytes(const core::wire::Bytes& bytes);
  void sendBody(const core::wire::Bytes& body);
  void send(const auto& request) { sendBody(core::wire::encode(request)); }

  // The next body, once the server has had its turn.
  std::optional<core::wire::Bytes> next();
  bool wasDropped();

  // Fails the test unless the next message is that reply.
  template <class Reply>
  Reply await() {
    const core::wire::Bytes body = next().value_or(core::wire::Bytes{});
    EXPECT_EQ(core::wire::codeOf(body), Reply::kCode);
    Reply reply;
    if constexpr (requires { Reply::from(body); }) {
      reply = Reply::from(body);
    } else if constexpr (requires { reply.read(body); }) {
      reply.read(body);
    } else {
      core::wire::decode(body, reply);
    }
    return reply;
  }

  template <class Reply>
  Reply ask(const auto& request) {
    send(request);
    return await<Reply>();
  }

  core::Coding coding = core::Coding::Plain;

 private:
  Server& server_;
  Descriptor socket_;
  core::wire::Bytes in_;
  bool dropped_ = false;
};

}  // namespace practice
