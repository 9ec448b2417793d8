// The game, put together on a graphics device and a host. The window and the driver each run one.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "host/host.h"

namespace app {

struct GameOptions {
  std::filesystem::path resources = engine::Files::besideProgram();
  std::filesystem::path home;  // the writable folder
  std::function<std::unique_ptr<engine::Audio>(engine::Files&)> open_audio = engine::silentAudio;
  uint64_t seed = 0;
  std::function<std::time_t()> clock = [] { return std::time(nullptr); };
};

class Game {
 public:
  Game(engine::Device& device, host::Host& host, const GameOptions& options);
  ~Game();

  engine::Director& director() { return director_; }

  // Shows the first screen.
  void launch();
  void setInBackground(bool in_background);

 private:
  engine::Files files_;
  engine::Settings settings_;
  std::unique_ptr<engine::Audio> audio_;
  engine::Director director_;
};

}  // namespace app
