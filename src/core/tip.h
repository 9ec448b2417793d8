// Short messages to the player: a toast of the host, or on one channel a picture that fades.
#pragma once

#include <string_view>

#include "core/text/gb.h"

namespace core {

// UTF-8, shown as it is.
void showtip(std::string_view text);

// From a server or a table: converted with placeholders on.
void showtip(const Gb& text);

}  // namespace core
