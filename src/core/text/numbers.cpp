/*
 * Shortens a span of time to its two largest units and reads an int off the front of a text. Both
 * drop the rest: 90061 seconds give "1天1小时".
 */
#include "core/text/numbers.h"

#include <fmt/core.h>

#include <charconv>

namespace core {

std::string timetext(int seconds) {
  constexpr int kMinute = 60;
  constexpr int kHour = 60 * kMinute;
  constexpr int kDay = 24 * kHour;
  if (seconds >= kDay) return fmt::format("{}天{}小时", seconds / kDay, seconds % kDay / kHour);
  if (seconds >= kHour) return fmt::format("{}小时{}分", seconds / kHour, seconds % kHour / kMinute);
  if (seconds >= kMinute) return fmt::format("{}分{}秒", seconds / kMinute, seconds % kMinute);
  return seconds > 0 ? fmt::format("{}秒", seconds) : " ";
}

int leadingNumber(std::string_view text) {
  const size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return 0;
  text.remove_prefix(text[start] == '+' ? start + 1 : start);
  int value = 0;
  // from_chars accepts a minus but no plus, hence the step above, and leaves 0 on overflow.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace core
