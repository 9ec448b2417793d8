/*
 * Turns each message into a name line and one or two text lines, in a queue whose length stays
 * fixed.
 */
#include "screens/social/chat/chat_log.h"

#include <algorithm>

namespace screens::social {
namespace {

constexpr int kFirstLineCharacters = 20;
constexpr size_t kLineBytes = 40;

// A byte with its high bit set starts a two-byte character. Ten Latin letters and ten Chinese
// characters give 10 + 20 = 30 bytes, so no character is split.
size_t firstLineBytes(std::string_view bytes) {
  size_t end = 0;
  for (int i = 0; i < kFirstLineCharacters && end < bytes.size(); ++i) end += (bytes[end] & 0x80) ? 2 : 1;
  return std::min(end, bytes.size());
}

}  // namespace

void ChatLog::addtalkline(const core::Gb& name, const core::Gb& spoken) {
  if (spoken.empty()) return;
  const core::Gb text = spoken.oneLine();
  const std::string_view bytes = text.bytes();
  const size_t wrap = firstLineBytes(bytes);
  push({.text = name.oneLine(), .isname = true});
  push({.text = core::Gb::fromBytes(bytes.substr(0, wrap))});
  if (wrap < bytes.size()) push({.text = core::Gb::fromBytes(bytes.substr(wrap)).cut(kLineBytes)});
}

void ChatLog::push(Line line) {
  // The queue starts full of blank lines, so there is always one to drop, and indexes 0 to 47 stay
  // valid.
  lines_.pop_front();
  lines_.push_back(std::move(line));
}

}  // namespace screens::social
