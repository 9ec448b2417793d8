// What a message in a lord's box is about.
#pragma once

#include <cstdint>

namespace core {

// It comes from a server, so a value need not be one of these.
enum class MessageKind : uint8_t {
  Attacked = 1,
  Notice = 2,
  System = 3,
  Won = 4,
  Lost = 5,
  Report = 10,
  Proposal = 20,
  Whisper = 21,
};

}  // namespace core
