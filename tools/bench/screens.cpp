// What a frame of the game's own screens costs, in motion, against one whole-frame copy.
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/sdl/bands.h"
#include "figure.h"
#include "frames.h"

namespace {

using bench::game;

// A scene's process that exits with this could not measure it.
constexpr int kBroken = 100;

// The game runs for that long, each step drawn and presented as in play: so what the frames measured then
// find drawn, kept and made is what the game would have by then. (Steps run without drawing would leave
// the whole scene, and the making of its pictures, to the first frame measured.)
void play(engine::Seconds time) { game().draw(static_cast<int>(std::lround(time / engine::kStep))); }

void openAndWait(std::string_view screen) {
  game().open(screen);
  play(0.5);
}

// Taps it as soon as it shows.
void tapOn(std::string_view what) {
  for (int tries = 0; tries < 100; ++tries, play(0.2)) {
    if (const auto at = game().peek().find(what)) return game().tap(*at);
  }
  throw std::runtime_error("never saw " + std::string(what));
}

void waitFor(std::string_view what) {
  for (int tries = 0; !game().peek().shows(what); ++tries, play(0.1)) {
    if (tries == 100) throw std::runtime_error("never saw " + std::string(what));
  }
}

// Measures `steps` frames, and checks that `still_showing` is there to the end.
void measure(bench::Report& report, std::string_view text, double limit, int steps,
             std::string_view still_showing) {
  const bench::Frames frames = bench::measureFrames(steps);
  if (!game().peek().shows(still_showing)) {
    throw std::runtime_error(fmt::format("{}: {} was gone before the last frame", text, still_showing));
  }
  report.figure(fmt::format("{}, ÷ one whole-frame copy", text), frames.ratio(), limit);
  report.note(
      fmt::format("{:.3f} ms a frame ({:.3f} ms of CPU, every thread's), {:.3f} ms a copy, over {} frames",
                  frames.game_ms / steps, frames.cpu_ms / steps, frames.copy_ms / steps, steps));
  report.note(fmt::format("checksum of the frames drawn: {:016x} of the first 60, {:016x} of all",
                          frames.checksum(60), frames.checksum(frames.checksums.size())));
}

// Each scene is measured in a process of its own, on a game and a practice server just signed in: so its
// course (the random draws, the time of day, the server's world, what is kept and made) is the same
// whatever was measured before, and a shorter run measures the start of the same frames.
void apart(bench::Report& report, const std::function<void(bench::Report&)>& scene) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a process for a scene");
  if (child == 0) {
    bench::Report own;
    int status = 0;
    try {
      scene(own);
      status = std::min(own.failures(), kBroken - 1);
    } catch (const std::exception& error) {
      report.note(fmt::format("{}", error.what()));
      status = kBroken;
    }
    std::fflush(stdout);
    _exit(status);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) >= kBroken)
    throw std::runtime_error("a scene could not be measured");
  report.missed(WEXITSTATUS(status));
}

void runFrames(bench::Report& figures, const bench::Options& options) {
  const int steps = options.quick ? 60 : 300;
  figures.note(fmt::format("a frame with work enough to share is laid by {} threads ({})",
                           engine::sdl::drawingThreads(), engine::sdl::kDrawingThreadsVariable));

  apart(figures, [&](bench::Report& report) {
    openAndWait("MainView");
    bench::measureFrames(30);
    measure(report, "a hub frame", 2.5, steps, "Background/lb1.png");
    // Only what the engine itself could have left undone: nothing changes, nothing is made or read.
    const bench::Frames still = bench::measureFrames(steps / 2);
    report.figure("textures made by hub frames after the first", still.uploads, 0);
    report.figure("files opened by hub frames after the first", still.files, 0);
  });

  // The conquest's first target, fought.
  apart(figures, [&](bench::Report& report) {
    openAndWait("FightView");
    game().tap({75, 392});
    play(0.5);
    game().tap({97, 475});
    play(1);
    waitFor("Background/zhandou");
    measure(report, "a battle frame (the conquest's first target)", 8, options.quick ? 60 : 240,
            "Background/zhandou");
  });

  apart(figures, [&](bench::Report& report) {
    openAndWait("SportsView");
    game().tap({240, 670});
    tapOn("Thing/ball.png");
    play(1);
    measure(report, "a frame of the arena duel's field", 4, steps, "Thing/ball.png");
  });

  apart(figures, [&](bench::Report& report) {
    openAndWait("BossView");
    game().tap({375, 670});
    waitFor("Thing/ball.png");
    // Past the scroll that opens the fight.
    play(1.5);
    measure(report, "a frame of the world boss's ball game", 4.5, options.quick ? 60 : 120, "Thing/ball.png");
  });
}

[[maybe_unused]] const int registered = bench::add({.order = 1, .name = "frames", .run = runFrames});

}  // namespace
