// Numbers and spans of time as UTF-8 texts, and numbers out of texts.
#pragma once

#include <string>
#include <string_view>

namespace core {

// The two largest units, as in "1天1小时" or "5分0秒". No time at all gives one space.
std::string timetext(int seconds);

// The decimal number that the text begins with, blanks aside; 0 when there is none or it fits no int.
int leadingNumber(std::string_view text);

}  // namespace core
