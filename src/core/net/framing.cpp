/*
 * Writes message bodies into a byte stream as frames and finds them again at its front. A frame's
 * payload is a view into the stream, so unpack must copy it out before the stream's bytes are
 * moved or wiped.
 */
#include "core/net/framing.h"

#include <algorithm>

#include "core/net/base64.h"
#include "core/protocol/wire.h"
#include "engine/secret_text.h"

namespace core {

void appendFrame(std::vector<uint8_t>& stream, std::span<const uint8_t> body, Coding coding) {
  if (coding == Coding::Base64) {
    std::vector<uint8_t> text;
    // Reserved in full, so that the text never moves and leaves a copy behind that the wipe below
    // would not reach.
    text.reserve(base64Size(body.size()));
    savapassword_data(body, text);
    appendFrame(stream, text, Coding::Plain);
    return engine::wipe(text.data(), text.capacity());
  }
  wire::Writer{stream}(static_cast<uint32_t>(body.size()));
  stream.insert(stream.end(), body.begin(), body.end());
}

Frame frontFrame(std::span<const uint8_t> stream) {
  if (stream.size() < kLengthWord) return {Frame::Status::Incomplete, {}};
  uint32_t length = 0;
  wire::Reader{stream}(length);
  // The range is checked before the stream's size, so a length of 0 or 8193 is refused at once and
  // not waited for.
  if (length < 1 || length > kLargestPayload) return {Frame::Status::BadLength, {}};
  if (stream.size() < kLengthWord + length) return {Frame::Status::Incomplete, {}};
  return {Frame::Status::Whole, stream.subspan(kLengthWord, length)};
}

void unpack(const Frame& frame, Coding coding, Received& message) {
  if (coding == Coding::Base64) {
    message.size = parsepassword(frame.payload, message.bytes);
  } else {
    message.size = frame.payload.size();
    // Not ranges::copy, which with GCC 12 goes byte by byte here.
    std::copy_n(frame.payload.data(), message.size, message.bytes.data());
  }
}

}  // namespace core
