// Ownership of SDL's objects.
#pragma once

#include <SDL.h>

#include <memory>

namespace engine::sdl {

// The freeing function is part of the type, so a handle need store only its pointer; a null one
// frees nothing.
template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Handle = std::unique_ptr<T, FreeWith<Free>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

// Null if SDL fails to create it.
inline Surface newSurface(int width, int height) {
  return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace engine::sdl
