// How messages lie in a stream, in both directions and on both servers: a little-endian length word, then
// that many bytes of payload. The payload is the message body, or its base64 text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace core {

constexpr size_t kLengthWord = 4;
constexpr size_t kLargestPayload = 8192;

enum class Coding { Plain, Base64 };

// One message, taken out of its frame.
struct Received {
  std::array<uint8_t, kLargestPayload> bytes;
  size_t size = 0;

  std::span<const uint8_t> body() const { return {bytes.data(), size}; }
};

// What stands at the front of a stream.
struct Frame {
  enum class Status { Whole, Incomplete, BadLength };

  Status status = Status::Incomplete;
  std::span<const uint8_t> payload;  // of a whole frame

  bool whole() const { return status == Status::Whole; }
  size_t size() const { return kLengthWord + payload.size(); }
};

void appendFrame(std::vector<uint8_t>& stream, std::span<const uint8_t> body, Coding coding);

Frame frontFrame(std::span<const uint8_t> stream);

// Takes the body out of a whole frame.
void unpack(const Frame& frame, Coding coding, Received& message);

}  // namespace core
