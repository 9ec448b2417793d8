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

class Renderer : public Device {
 public:
  // Takes up the size that the window has now; true if that differs from before.
  virtual bool resize() = 0;
  virtual void present() = 0;
  // Writes what has been drawn, before it is presented.
  virtual bool savePng(const std::filesystem::path& file) = 0;
  // In view coordinates.
  virtual Color pixelAt(Point point) = 0;
  // What has been drawn, row by row from the top, in the device's pixels.
  virtual std::vector<Color> pixels(int& width) = 0;
};

// Both throw StartError.
std::unique_ptr<Renderer> windowRenderer(SDL_Window* window);
std::unique_ptr<Renderer> offscreenRenderer(Size pixels = kDesignSize);

}  // namespace engine::sdl
