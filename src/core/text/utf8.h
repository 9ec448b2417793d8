// The few texts that travel as they were typed: accounts, keys, e-mail and server addresses.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace core {

// The longest beginning that fits `limit` bytes without splitting a character.
constexpr std::string_view cutUtf8(std::string_view text, size_t limit) {
  if (text.size() <= limit) return text;
  while (limit > 0 && (text[limit] & 0xC0) == 0x80) --limit;
  return text.substr(0, limit);
}

// A NUL-padded text of fixed width, which may use the whole width.
template <size_t Width>
struct Utf8Field {
  std::array<char, Width> bytes{};

  Utf8Field() = default;
  Utf8Field(std::string_view text) { cutUtf8(text, Width).copy(bytes.data(), Width); }
  Utf8Field(const std::string& text) : Utf8Field(std::string_view(text)) {}
  Utf8Field(const char* text) : Utf8Field(std::string_view(text)) {}

  std::string text() const {
    const std::string_view all(bytes.data(), Width);
    return std::string(all.substr(0, all.find('\0')));
  }
  bool empty() const { return bytes[0] == '\0'; }

  friend bool operator==(const Utf8Field& left, const Utf8Field& right) {
    return left.text() == right.text();
  }
};

}  // namespace core
