// The frames that wait on either side of a connection. Both queues can give up a frame that a lost
// connection has cut in two, so that the next connection starts on a length word.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/net/framing.h"

namespace core {

// Bytes received and not yet taken. What has been taken or dropped is wiped, as it may have held a password.
class Inbox {
 public:
  static constexpr size_t kCapacity = 16384;

  // Read into `room`, then tell `filled` how much came.
  std::span<uint8_t> room() { return std::span(bytes_).subspan(size_); }
  void filled(size_t count) { size_ += count; }

  // Takes the first message if all of it is there. A bad length word drops everything.
  Frame::Status take(Coding coding, Received& message);

  void dropBrokenFrame();
  void clear();

 private:
  std::span<const uint8_t> held() const { return {bytes_.data(), size_}; }

  std::array<uint8_t, kCapacity> bytes_{};
  size_t size_ = 0;
};

// Frames queued and not yet sent.
class Outbox {
 public:
  static constexpr size_t kCapacity = 2048;

  // Room for the whole queue at once, so that a frame is never copied on its way; what has gone is wiped,
  // as it may have held a password.
  Outbox() { frames_.reserve(kCapacity); }

  bool fits(std::span<const uint8_t> frame) const { return unsent().size() + frame.size() <= kCapacity; }
  void add(std::span<const uint8_t> frame) { frames_.insert(frames_.end(), frame.begin(), frame.end()); }

  // Send from `unsent`, then tell `sent` how much went.
  std::span<const uint8_t> unsent() const { return std::span(frames_).subspan(sent_); }
  void sent(size_t count);

  void dropBrokenFrame();
  void clear();

 private:
  std::vector<uint8_t> frames_;  // A frame stays until its last byte has gone.
  size_t sent_ = 0;              // how much of the first one has
};

}  // namespace core
