// The yardstick of a frame on the picture in memory: one opaque copy of a whole 480 x 800 picture, made by
// SDL's software renderer. It does not move with the engine: a frame's milliseconds over this are its ratio.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

void WholeCopy(benchmark::State& run) {
  constexpr int kWidth = 480;
  constexpr int kHeight = 800;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  SDL_Texture* picture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                      SDL_TEXTUREACCESS_STATIC, kWidth, kHeight)
                                  : nullptr;
  if (!picture) {
    run.SkipWithError(SDL_GetError());
  } else {
    std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
    for (size_t at = 0; at < pixels.size(); ++at)
      pixels[at] = 0xFF000000U | static_cast<uint32_t>(at * 2654435761U);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), kWidth * 4);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    const SDL_Rect whole{0, 0, kWidth, kHeight};
    for ([[maybe_unused]] auto iteration : run) {
      const auto start = std::chrono::steady_clock::now();
      SDL_RenderCopy(renderer, picture, &whole, &whole);
      SDL_RenderFlush(renderer);
      benchmark::DoNotOptimize(target->pixels);
      const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
      run.SetIterationTime(spent.count());
    }
  }
  if (picture) SDL_DestroyTexture(picture);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (target) SDL_FreeSurface(target);
}
BENCHMARK(WholeCopy)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
