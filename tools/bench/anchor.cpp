/*
 * Measures a fixed piece of SDL work as a yardstick for frame times. The constructor prepares a
 * surface, a software renderer and a picture of noise once, so milliseconds() times nothing but
 * the copy and the present.
 */
#include "anchor.h"

#include <SDL.h>

#include <chrono>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

struct WholeFrameCopy::Parts {
  static constexpr int kWidth = 480;
  static constexpr int kHeight = 800;
  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* picture = nullptr;
};

WholeFrameCopy::WholeFrameCopy() : parts_(std::make_unique<Parts>()) {
  Parts& p = *parts_;
  // Each step needs the one before it, and a failure passes null down the chain, so one test of
  // the picture covers all three.
  p.target = SDL_CreateRGBSurfaceWithFormat(0, Parts::kWidth, Parts::kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  p.renderer = p.target ? SDL_CreateSoftwareRenderer(p.target) : nullptr;
  p.picture = p.renderer ? SDL_CreateTexture(p.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             Parts::kWidth, Parts::kHeight)
                         : nullptr;
  if (!p.picture) throw std::runtime_error(std::string("cannot make the anchor: ") + SDL_GetError());
  std::vector<uint32_t> pixels(static_cast<size_t>(Parts::kWidth) * Parts::kHeight);
  std::minstd_rand noise(1);
  // The fixed seed gives the same picture in each run, and the top byte makes each pixel opaque.
  for (uint32_t& pixel : pixels) pixel = 0xFF000000 | (noise() & 0xFFFFFF);
  SDL_UpdateTexture(p.picture, nullptr, pixels.data(), Parts::kWidth * 4);
  SDL_SetTextureBlendMode(p.picture, SDL_BLENDMODE_NONE);
}

WholeFrameCopy::~WholeFrameCopy() {
  // The texture belongs to the renderer, which draws into the surface, so they are released in
  // that order.
  SDL_DestroyTexture(parts_->picture);
  SDL_DestroyRenderer(parts_->renderer);
  SDL_FreeSurface(parts_->target);
}

double WholeFrameCopy::milliseconds() {
  const auto start = std::chrono::steady_clock::now();
  // Without rectangles the whole picture covers the whole target, and their equal size avoids
  // scaling.
  SDL_RenderCopy(parts_->renderer, parts_->picture, nullptr, nullptr);
  SDL_RenderPresent(parts_->renderer);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
