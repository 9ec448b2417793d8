// The yardstick of the game window's CPU: a bare SDL program with a window of the same size, made the same
// way, that copies one whole-frame texture and presents it every 1/60 s. It runs until it is closed.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

// Where the window goes may be given, as X Y; it is centred otherwise.
int main(int argc, char** argv) {
  constexpr int kWidth = 480;
  constexpr int kHeight = 800;
  using Clock = std::chrono::steady_clock;
  constexpr auto kFrame =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));

  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
    return 1;
  }
  const int x = argc == 3 ? std::atoi(argv[1]) : SDL_WINDOWPOS_CENTERED;
  const int y = argc == 3 ? std::atoi(argv[2]) : SDL_WINDOWPOS_CENTERED;
  SDL_Window* window =
      SDL_CreateWindow("bare", x, y, kWidth, kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  SDL_Texture* picture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                      SDL_TEXTUREACCESS_STATIC, kWidth, kHeight)
                                  : nullptr;
  if (!picture) {
    std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
    return 1;
  }
  std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
  std::minstd_rand noise(1);
  for (uint32_t& pixel : pixels) pixel = 0xFF000000 | (noise() & 0xFFFFFF);
  SDL_UpdateTexture(picture, nullptr, pixels.data(), kWidth * 4);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);

  // Paced as the game's own loop is.
  Clock::time_point due = Clock::now();
  for (bool running = true; running;) {
    for (SDL_Event event; SDL_PollEvent(&event);) running = running && event.type != SDL_QUIT;
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    if (now - due > 8 * kFrame) due = now;
    while (due <= now) due += kFrame;
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
