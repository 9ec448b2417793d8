// The zone server's messages that the handler acts on itself, in place of storing them for a screen.
#pragma once

#include <cstdint>
#include <span>

#include "core/protocol/wire.h"
#include "core/text/gb.h"

namespace reply {

// A line for the marquee; pushed.
struct Announcement {
  static constexpr int32_t kCode = 221;
  int32_t color = 0;
  core::GbField<60> text;
  void fields(auto& wire) { wire(color, text); }
  core::wire::Bytes body() const { return core::wire::encode(*this); }
};

// Pushed. Every status but `WhoAreYou`, named here or not, restarts the game.
struct ServerStatus {
  enum class Status : int32_t {
    SignedInElsewhere = 0,
    BadData = 1,
    NewPackage = 2,
    WhoAreYou = 3,
    Maintenance = 4
  };

  static constexpr int32_t kCode = 300;
  Status status{};
  void fields(auto& wire) { wire(status); }
  core::wire::Bytes body() const { return core::wire::encode(*this); }
};

// A tip of any length; pushed.
struct Tip {
  static constexpr int32_t kCode = 332;
  core::Gb text;
  static Tip from(std::span<const uint8_t> body);
  core::wire::Bytes body() const;
};

// Answers request 367, which the client sends when asked who it is.
struct Relogin {
  static constexpr int32_t kAccepted = 1;

  static constexpr int32_t kCode = 368;
  int32_t result = 0;
  void fields(auto& wire) { wire(result); }
  core::wire::Bytes body() const { return core::wire::encode(*this); }
};

}  // namespace reply
