#include "frames.h"

#include <SDL.h>

#include <chrono>
#include <random>
#include <stdexcept>
#include <vector>

namespace bench {
namespace {

// The least that a frame can cost: one opaque copy of a whole frame, and the present. It is SDL's own
// code alone, so it does not move with the engine.
class WholeFrameCopy {
 public:
  WholeFrameCopy() {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = target_ ? SDL_CreateSoftwareRenderer(target_) : nullptr;
    picture_ = renderer_ ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             kWidth, kHeight)
                         : nullptr;
    if (!picture_) throw std::runtime_error(std::string("cannot make the anchor: ") + SDL_GetError());
    std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
    std::minstd_rand noise(1);
    for (uint32_t& pixel : pixels) pixel = 0xFF000000 | (noise() & 0xFFFFFF);
    SDL_UpdateTexture(picture_, nullptr, pixels.data(), kWidth * 4);
    SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
  }
  WholeFrameCopy(const WholeFrameCopy&) = delete;
  WholeFrameCopy& operator=(const WholeFrameCopy&) = delete;
  ~WholeFrameCopy() {
    SDL_DestroyTexture(picture_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }

  double milliseconds() {
    const auto start = std::chrono::steady_clock::now();
    SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }

 private:
  static constexpr int kWidth = 480;
  static constexpr int kHeight = 800;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* picture_ = nullptr;
};

}  // namespace

drive::Driver& game() {
  // Never destroyed: the engine's own statics would be gone before it.
  static auto* const driver = new drive::Driver(
      {.signed_in = true, .home = std::filesystem::temp_directory_path() / "kingdoms-bench"});
  return *driver;
}

Frames measureFrames(int steps) {
  static WholeFrameCopy anchor;
  constexpr int kCopiesEach = 4;
  Frames frames;
  for (int step = 0; step < steps; ++step) {
    const drive::Cost cost = game().draw(1);
    frames.game_ms += cost.ms;
    frames.uploads += cost.uploads;
    frames.files += cost.files;
    double copies = 0;
    for (int copy = 0; copy < kCopiesEach; ++copy) copies += anchor.milliseconds();
    frames.copy_ms += copies / kCopiesEach;
  }
  return frames;
}

}  // namespace bench
