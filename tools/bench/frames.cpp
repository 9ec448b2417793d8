/*
 * Times the game's frames against a fixed piece of SDL work done in turns with them, so that a
 * slower machine lengthens both sides of the ratio. Each round of measureFrames draws one frame of
 * the shared game, hashes the picture it left, then times the anchor's copies; the hashing falls
 * between the clocks and is counted by neither. Frames::checksum folds those hashes, so that two
 * runs can be compared by what they drew.
 */
#include "frames.h"

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/sdl/renderer.h"

namespace bench {
namespace {

// The least that a frame can cost: one opaque copy of a whole frame, and the present. It is SDL's own
// code alone, so it does not move with the engine.
class WholeFrameCopy {
 public:
  WholeFrameCopy() {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    // Each of these is made only if the one before it was, so the one check below catches a
    // failure of any.
    renderer_ = target_ ? SDL_CreateSoftwareRenderer(target_) : nullptr;
    picture_ = renderer_ ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             kWidth, kHeight)
                         : nullptr;
    if (!picture_) throw std::runtime_error(std::string("cannot make the anchor: ") + SDL_GetError());
    std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
    std::minstd_rand noise(1);
    // The seed is fixed, so every run copies the same pixels; the top byte makes each one opaque.
    for (uint32_t& pixel : pixels) pixel = 0xFF000000 | (noise() & 0xFFFFFF);
    SDL_UpdateTexture(picture_, nullptr, pixels.data(), kWidth * 4);
    SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
  }
  WholeFrameCopy(const WholeFrameCopy&) = delete;
  WholeFrameCopy& operator=(const WholeFrameCopy&) = delete;
  // The surface goes last, since the renderer draws on it.
  ~WholeFrameCopy() {
    SDL_DestroyTexture(picture_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }

  double milliseconds() {
    const auto start = std::chrono::steady_clock::now();
    SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
    // SDL may queue the copy until the present, so the clock has to span both.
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

// Each step can be undone modulo 2^64, so different inputs never give the same result. Zero stays
// zero.
uint64_t mixed(uint64_t value) {
  value ^= value >> 33;
  value *= 0xFF51AFD7ED558CCDULL;
  return value ^ (value >> 29);
}

// Of the picture that the game has drawn on, row by row.
uint64_t checksumOfPicture() {
  int pitch = 0;
  const uint32_t* words = game().renderer().picture(pitch);
  if (!words) throw std::runtime_error("the game does not draw on a picture in memory");
  const engine::Point scale = game().renderer().pixelScale();
  const auto width = static_cast<int>(std::lround(engine::kDesignSize.width * scale.x));
  const auto height = static_cast<int>(std::lround(engine::kDesignSize.height * scale.y));
  // Four sums side by side, so that the multiplications of one do not wait for another's.
  constexpr uint64_t kOdd = 0x9E3779B97F4A7C15ULL;
  uint64_t a = 0, b = 0, c = 0, d = 0;
  for (int y = 0; y < height; ++y) {
    // The pitch counts 32-bit pixels here, not bytes.
    const uint32_t* row = words + static_cast<ptrdiff_t>(y) * pitch;
    int x = 0;
    for (; x + 8 <= width; x += 8) {
      uint64_t pairs[4];
      // Eight pixels make four 64-bit words. They are copied because a row is only sure to be
      // aligned for 32 bits. A width of 485 takes 60 such blocks and leaves 5 pixels to the loop
      // below.
      std::memcpy(pairs, row + x, sizeof pairs);
      a = (a + pairs[0]) * kOdd;
      b = (b + pairs[1]) * kOdd;
      c = (c + pairs[2]) * kOdd;
      d = (d + pairs[3]) * kOdd;
    }
    // The 1 lets a zero pixel change the sum even while the sum is still zero.
    for (; x < width; ++x) a = (a + row[x] + 1) * kOdd;
  }
  return mixed(mixed(mixed(a) ^ b) ^ c) ^ d;
}

}  // namespace

double processCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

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
    // The game should exist before this point, or making it would count in the first frame's CPU
    // time.
    const double cpu = processCpuMs();
    const drive::Cost cost = game().draw(1);
    frames.cpu_ms += processCpuMs() - cpu;
    frames.game_ms += cost.ms;
    frames.uploads += cost.uploads;
    frames.files += cost.files;
    frames.checksums.push_back(checksumOfPicture());
    double copies = 0;
    // The mean of four copies steadies the anchor, yet adds just one copy's time a frame, as
    // ratio() needs.
    for (int copy = 0; copy < kCopiesEach; ++copy) copies += anchor.milliseconds();
    frames.copy_ms += copies / kCopiesEach;
  }
  return frames;
}

uint64_t Frames::checksum(size_t count) const {
  uint64_t sum = 0;
  // The order of the frames matters. A count past the end takes all of them, and a count of 0
  // gives 0.
  for (size_t at = 0; at < std::min(count, checksums.size()); ++at) sum = mixed(sum ^ checksums[at]);
  return sum;
}

}  // namespace bench
