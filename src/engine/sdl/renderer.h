// The graphics device on SDL: for a window, or for a picture in memory.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/device.h"

struct SDL_Window;

namespace engine::sdl {

// The game cannot start. The text is one line that says what to do.
struct StartError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What has been drawn, one ARGB word a pixel, row by row from the top left.
struct Shot {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  friend bool operator==(const Shot&, const Shot&) = default;
};

bool savePng(const Shot& shot, const std::filesystem::path& file);

class Renderer : public Device {
 public:
  // Takes up the size that the window has now; true if that differs from before.
  virtual bool resize() = 0;
  // Shows what has been drawn. It stays to be drawn on.
  virtual void present() = 0;
  // After the device lost its textures, those made for `draw` included.
  virtual void restore() = 0;
  // Writes what has been drawn, before it is presented.
  virtual bool savePng(const std::filesystem::path& file) = 0;
  virtual Shot shoot() = 0;
  // In view coordinates.
  virtual Color pixelAt(Point point) = 0;
  // What has been drawn, row by row from the top, in the device's pixels.
  virtual std::vector<Color> pixels(int& width) = 0;
  // The picture in memory, where it is one: its first pixel, and in `pitch` its pixels a row. Nothing
  // waits to be drawn on it.
  virtual const uint32_t* picture(int& /*pitch*/) { return nullptr; }
};

// Whether an upright stretched copy of a picture whose pixels are all one colour is laid as that colour,
// row by row, rather than sampled. Both make the same pixels.
void fillOneColour(bool on);
// Whether copies are told where their pictures' runs of transparent and other pixels lie (of the picture,
// its half-size copy or its copy with rows and columns swapped), which lets them pass over what lays
// nothing. Both make the same pixels.
void knowRuns(bool on);

// Both throw StartError.
std::unique_ptr<Renderer> windowRenderer(SDL_Window* window);
std::unique_ptr<Renderer> offscreenRenderer(Size pixels = kDesignSize);

}  // namespace engine::sdl
