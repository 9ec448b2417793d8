// A director with an empty scene, drawn into memory, and a folder of its own for resources.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/sdl/renderer.h"
#include "engine/settings.h"
#include "engine/textures.h"
#include "support/scratch_folder.h"

namespace engine {

inline void PrintTo(Point point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }
inline void PrintTo(Color color, std::ostream* out) {
  *out << +color.r << ' ' << +color.g << ' ' << +color.b;
}

class Stage : public testing::Test {
 protected:
  explicit Stage(Size pixels = kDesignSize) : renderer(sdl::offscreenRenderer(pixels)) {
    stage.replaceScene([] { return std::make_unique<Scene>(); });
    stage.step();
  }

  Scene& scene() { return *stage.scene(); }

  void steps(int count) {
    while (count-- > 0) stage.step();
  }

  // Points are in layout coordinates, like the nodes' own.
  void tap(Point at) { drag(at, at); }
  void drag(Point from, Point to) {
    stage.press(flipped(from));
    stage.move(flipped(to));
    stage.release(flipped(to));
    stage.step();
  }
  // A frame once the pictures in view are decoded and a frame's time has passed, as the tests look at what it
  // shows.
  bool draw() {
    stage.textures().awaitDecoding();
    stage.textures().letAFramePass();
    return stage.draw();
  }
  Color colorAt(Point at) {
    draw();
    return renderer->pixelAt(flipped(at));
  }

  // A picture of upright stripes.
  void writePicture(const std::string& name, int stripe, int height, const std::vector<Color>& colors) {
    std::string file =
        "P6 " + std::to_string(stripe * colors.size()) + " " + std::to_string(height) + " 255\n";
    for (int row = 0; row < height; ++row) {
      for (const Color color : colors) {
        for (int x = 0; x < stripe; ++x) file.append(reinterpret_cast<const char*>(&color), 3);
      }
    }
    folder.write(name, file);
  }

  // A callback that writes to the log.
  Callback note(std::string entry) {
    return [=, this] { log.push_back(entry); };
  }
  std::vector<std::string> takeLog() { return std::exchange(log, {}); }

  std::vector<std::string> log;
  support::ScratchFolder folder;
  Files files{folder.path(), folder.path()};
  Settings settings{folder / "settings.json"};
  std::unique_ptr<sdl::Renderer> renderer;
  std::unique_ptr<Audio> audio = silentAudio(files);
  Director stage{{files, settings, *renderer, *audio}};
};

}  // namespace engine
