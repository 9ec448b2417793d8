// What the program did that a picture does not show. The driver listens; in the game nobody does.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class Trace {
  Tip,      // a short message for the player, as UTF-8
  Sound,    // an effect or a piece of music was started, by its file name
  Host,     // a method of the host was called
  Missing,  // a resource could not be loaded, by its name
};

void trace(Trace kind, std::string_view what);
void listenToTrace(std::function<void(Trace, std::string_view)> listener);

}  // namespace engine
