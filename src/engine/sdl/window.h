// The real window and its frame loop. The mouse is the finger, and Escape the back key.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/sdl/renderer.h"

namespace engine {
class Director;
}

namespace engine::sdl {

class Window {
 public:
  // Throws StartError without a display or the font.
  explicit Window(const std::string& title);
  ~Window();

  Renderer& renderer();

  // Until the director ends or the window is closed. While the window is minimised the game is in the
  // background: nothing is stepped or drawn.
  void run(Director& director, const std::function<void(bool in_background)>& on_background);

  // Whether the player closed the window, or the program was told to end (SIGINT, SIGTERM), by now: also
  // what came after the frame loop's last look.
  bool quitAsked();

 private:
  class Loop;

  std::unique_ptr<Loop> loop_;
};

}  // namespace engine::sdl
