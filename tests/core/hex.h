// Literal bytes for tests of what goes over the wire.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core::test {

// Pairs of hexadecimal digits; blanks between them are ignored, and a dot is a zero byte.
inline std::vector<uint8_t> hex(std::string_view text) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') continue;
    bytes.push_back(text[i] == '.' ? 0 : std::stoi(std::string(text.substr(i++, 2)), nullptr, 16));
  }
  return bytes;
}

inline std::vector<uint8_t> ascii(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace core::test
