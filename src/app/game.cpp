/*
 * Wires files, settings, audio and director into one game, installs the host and the routes for
 * the screens, and withdraws the host on destruction.
 */
#include "app/game.h"

#include "app/routes.h"
#include "core/state/settings.h"
#include "engine/textures.h"

namespace app {
namespace {

std::filesystem::path created(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  return std::filesystem::absolute(folder);
}

}  // namespace

// Members are built in the order of their declaration: the settings path comes from files_, the
// audio is opened on files_, and director_ is given all three, so reordering them in the class
// would break this.
Game::Game(engine::Device& device, host::Host& host, const GameOptions& options)
    : files_(options.resources, created(options.home)),
      settings_(files_.writable() / "settings.json"),
      audio_(options.open_audio(files_)),
      director_({files_, settings_, device, *audio_, options.seed, options.clock}) {
  files_.addFolder(files_.writable() / "KTmaster");
  director_.textures().setFallback("protect.png");
  host::install(&host);
  screens::setRoutes(routes());
}

Game::~Game() { host::install(nullptr); }

void Game::launch() { screens::go(screens::Route::Update, engine::Transition::None); }

void Game::setInBackground(bool in_background) {
  if (in_background) {
    audio_->pauseMusic();
    audio_->pauseAllEffects();
    return;
  }
  if (state::ismusic) audio_->rewindMusic();
  if (state::iseffects) audio_->resumeAllEffects();
}

}  // namespace app
