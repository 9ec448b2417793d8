// Splitting UTF-8 text into characters.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

// Cuts before every byte that is not a continuation byte (10xxxxxx), so C3 A9 41 gives C3 A9 and
// 41. The pieces point into `text`.
inline std::vector<std::string_view> characters(std::string_view text) {
  std::vector<std::string_view> result;
  while (!text.empty()) {
    size_t length = 1;
    while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
    result.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return result;
}

}  // namespace engine
