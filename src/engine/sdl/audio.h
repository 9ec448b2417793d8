// Sound through SDL2_mixer.
#pragma once

#include <memory>

#include "engine/audio.h"

namespace engine::sdl {

// Opens the default sound device; where there is none, the result is silent. One at a time, and it
// must be destroyed before SDL is shut down.
std::unique_ptr<Audio> openAudio(Files& files);

}  // namespace engine::sdl
