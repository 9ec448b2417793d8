// The yardstick of a frame: the same copies, made by a bare loop over SDL.
#pragma once

#include <functional>

namespace bench {

// Overhears what `draw` asks of SDL, then gives the milliseconds that it takes to ask the same again.
double replayMilliseconds(const std::function<void()>& draw);

}  // namespace bench
