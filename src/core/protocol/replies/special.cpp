/*
 * Converts a tip to and from its wire body, whose text has no length field.
 */
#include "core/protocol/replies/special.h"

#include <algorithm>

namespace reply {

// Clamping the offset keeps `subspan` within bounds when a body is shorter than the code.
Tip Tip::from(std::span<const uint8_t> body) {
  const auto bytes = body.subspan(std::min(body.size(), sizeof(kCode)));
  return {core::Gb::fromBytes({reinterpret_cast<const char*>(bytes.data()), bytes.size()})};
}

// The closing zero is among the bytes that `from` hands to `fromBytes`.
core::wire::Bytes Tip::body() const {
  core::wire::Bytes bytes;
  core::wire::Writer writer(bytes);
  writer(kCode);
  for (const char byte : text.bytes()) writer(byte);
  writer('\0');
  return bytes;
}

}  // namespace reply
