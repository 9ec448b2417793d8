#include "core/net/frame_queues.h"

#include <cstring>

#include "engine/secret_text.h"

namespace core {
namespace {

// How many bytes the whole frames at the front of the stream take.
size_t wholeFrames(std::span<const uint8_t> stream) {
  size_t size = 0;
  for (Frame frame = frontFrame(stream); frame.whole(); frame = frontFrame(stream.subspan(size))) {
    size += frame.size();
  }
  return size;
}

}  // namespace

// A reply may hold a password, so what is no longer held is wiped.
Frame::Status Inbox::take(Coding coding, Received& message) {
  const Frame frame = frontFrame(held());
  if (frame.status == Frame::Status::BadLength) clear();
  if (frame.whole()) {
    unpack(frame, coding, message);
    const size_t before = size_;
    size_ -= frame.size();
    std::memmove(bytes_.data(), bytes_.data() + frame.size(), size_);
    engine::wipe(bytes_.data() + size_, before - size_);
  }
  return frame.status;
}

void Inbox::dropBrokenFrame() {
  const size_t before = size_;
  size_ = wholeFrames(held());
  engine::wipe(bytes_.data() + size_, before - size_);
}

void Inbox::clear() {
  engine::wipe(bytes_.data(), size_);
  size_ = 0;
}

void Outbox::sent(size_t count) {
  sent_ += count;
  const size_t done = wholeFrames(std::span(frames_).first(sent_));
  frames_.erase(frames_.begin(), frames_.begin() + static_cast<ptrdiff_t>(done));
  engine::wipe(frames_.data() + frames_.size(), frames_.capacity() - frames_.size());
  sent_ -= done;
}

void Outbox::dropBrokenFrame() {
  if (sent_ > 0) sent(frontFrame(frames_).size() - sent_);
}

void Outbox::clear() {
  frames_.clear();
  engine::wipe(frames_.data(), frames_.capacity());
  sent_ = 0;
}

}  // namespace core
