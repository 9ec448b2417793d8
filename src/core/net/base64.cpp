/*
 * Turns bytes into base64 text and back; one alphabet serves both ways, since the decoder's table
 * is computed from it at compile time.
 */
#include "core/net/base64.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace core {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kForeign = 0xFF;

constexpr auto kValueOf = [] {
  std::array<uint8_t, 256> values{};
  values.fill(kForeign);
  for (uint8_t value = 0; const char character : kAlphabet) values[static_cast<uint8_t>(character)] = value++;
  return values;
}();

}  // namespace

void savapassword_data(std::span<const uint8_t> bytes, std::vector<uint8_t>& text) {
  for (size_t start = 0; start < bytes.size(); start += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - start);
    uint32_t group = 0;
    for (size_t i = 0; i < count; ++i) group |= uint32_t{bytes[start + i]} << (16 - 8 * i);
    // A group of count bytes fills count + 1 characters, and '=' the rest: the single byte 77
    // gives the indices 19 and 16, hence "TQ==".
    for (size_t i = 0; i < 4; ++i) text.push_back(i <= count ? kAlphabet[(group >> (18 - 6 * i)) & 63] : '=');
  }
}

size_t parsepassword(std::span<const uint8_t> text, std::span<uint8_t> bytes) {
  size_t count = 0;
  uint32_t bits = 0;
  int bitCount = 0;
  for (const uint8_t character : text) {
    if (kValueOf[character] == kForeign || count == bytes.size()) break;
    bits = (bits << 6) | kValueOf[character];
    bitCount += 6;
    // Bits beyond a whole byte wait for the next character. For "TQ==" there are 12 after the Q;
    // shifting out 4 gives 77, and those 4 are dropped at the '='.
    if (bitCount >= 8) {
      bitCount -= 8;
      bytes[count++] = static_cast<uint8_t>(bits >> bitCount);
    }
  }
  return count;
}

}  // namespace core
