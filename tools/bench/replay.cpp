/*
 * Records the copies and fills that a drawing callback asks of SDL, then times the same calls made
 * again from the record. The wrapped entry points hand each call to the recorder and then to the
 * real SDL function, so the picture is drawn whether or not a recording is under way. A recording
 * lasts while `calls` points at a vector: the timing function sets it before the callback and
 * clears it before the replay.
 */
#include "replay.h"

#include <SDL.h>

#include <chrono>
#include <vector>

namespace {

// One call, with the state that it was made in.
struct Call {
  SDL_Texture* texture = nullptr;  // none for a fill
  SDL_Rect clip{};
  SDL_Color color{};
  SDL_BlendMode blend{};
  std::function<void()> make;
};

SDL_Renderer* overheard = nullptr;
std::vector<Call>* calls = nullptr;

void overhear(SDL_Renderer* renderer, SDL_Texture* texture, const auto& make) {
  if (!calls) return;
  overheard = renderer;
  Call& call = calls->emplace_back(Call{.texture = texture, .make = make});
  auto& [r, g, b, a] = call.color;
  SDL_RenderGetClipRect(renderer, &call.clip);
  // A copy takes its tint, alpha and blending from the texture, a fill from the renderer's draw
  // state, so each is read where SDL will look for it.
  if (texture) {
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_GetTextureBlendMode(texture, &call.blend);
  } else {
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(renderer, &call.blend);
  }
}

void replay(const Call& call) {
  const auto [r, g, b, a] = call.color;
  SDL_RenderSetClipRect(overheard, &call.clip);
  if (call.texture) {
    SDL_SetTextureColorMod(call.texture, r, g, b);
    SDL_SetTextureAlphaMod(call.texture, a);
    SDL_SetTextureBlendMode(call.texture, call.blend);
  } else {
    SDL_SetRenderDrawColor(overheard, r, g, b, a);
    SDL_SetRenderDrawBlendMode(overheard, call.blend);
  }
  call.make();
}

}  // namespace

// The linker sends the engine's calls here.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
decltype(SDL_RenderCopy) __real_SDL_RenderCopy;
decltype(SDL_RenderCopyExF) __real_SDL_RenderCopyExF;
decltype(SDL_RenderFillRect) __real_SDL_RenderFillRect;

int __wrap_SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from,
                          const SDL_Rect* to) {
  // The rectangles are kept by value, because the record is replayed after the caller's pointers
  // may have gone. Both must be non-null.
  const auto make = [=, source = *from, target = *to] {
    return __real_SDL_RenderCopy(renderer, texture, &source, &target);
  };
  overhear(renderer, texture, make);
  return make();
}

int __wrap_SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from,
                             const SDL_FRect* to, double degrees, const SDL_FPoint* /*centre*/,
                             SDL_RendererFlip flip) {
  const auto make = [=, source = *from, target = *to] {
    return __real_SDL_RenderCopyExF(renderer, texture, &source, &target, degrees, nullptr, flip);
  };
  overhear(renderer, texture, make);
  return make();
}

int __wrap_SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
  const auto make = [=, target = *rect] { return __real_SDL_RenderFillRect(renderer, &target); };
  overhear(renderer, nullptr, make);
  return make();
}
}
// NOLINTEND(bugprone-reserved-identifier)

double bench::replayMilliseconds(const std::function<void()>& draw) {
  std::vector<Call> frame;
  calls = &frame;
  draw();
  calls = nullptr;
  // A frame in which nothing changed draws nothing.
  if (frame.empty()) return 0;
  // SDL may still hold queued commands from the callback; sent now, before the clock starts, they
  // are not charged to the replay.
  SDL_RenderFlush(overheard);

  const auto start = std::chrono::steady_clock::now();
  for (const Call& call : frame) replay(call);
  SDL_RenderPresent(overheard);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
