// The announcement line, which runs on from one screen to the next.
#pragma once

#include <array>

#include "core/text/gb.h"
#include "core/text/utf8.h"

namespace state {

// The running announcement.
inline core::Utf8Field<256> MarBuf = "0";  // "0" when there is none
inline float MarX = -200.0F;
inline int MarR = 0;
inline int MarG = 0;
inline int MarB = 0;

// The server's announcements that wait their turn. An empty row is free.
inline std::array<core::GbField<60>, 20> MyMarquee2{};
inline std::array<int, 20> MyMarquee2_color{};

}  // namespace state
