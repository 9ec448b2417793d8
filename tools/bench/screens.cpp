// What the game's own screens cost, in time and in memory.
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "app/routes.h"
#include "frames.h"
#include "practice_server/server.h"

namespace {

using bench::game;

void openAndWait(std::string_view screen) {
  game().open(screen);
  game().wait(0.5);
}

// Taps it as soon as it shows.
void tapOn(std::string_view what) {
  for (int tries = 0; tries < 100; ++tries, game().wait(0.2)) {
    if (const auto at = game().peek().find(what)) return game().tap(*at);
  }
  throw std::runtime_error("never saw " + std::string(what));
}

// In these three, `ratio` should be at most 1.25.
void HubFrame(benchmark::State& run) {
  openAndWait("MainView");
  bench::measureFrames(run);
}
BENCHMARK(HubFrame)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

void BattleFrame(benchmark::State& run) {
  openAndWait("FightView");
  game().tap({75, 392});
  game().wait(0.5);
  game().tap({97, 475});
  game().wait(2);
  if (!game().peek().shows("Background/zhandou")) run.SkipWithError("no battle is being fought");
  bench::measureFrames(run);
}
BENCHMARK(BattleFrame)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

void DuelFrame(benchmark::State& run) {
  openAndWait("SportsView");
  game().tap({240, 670});
  tapOn("Thing/ball.png");
  game().wait(2);
  bench::measureFrames(run);
}
BENCHMARK(DuelFrame)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

// Those before the zone login would take the connection away from the others.
std::vector<std::string_view> screensInPlay() {
  std::vector<std::string_view> names;
  for (const screens::Destination& destination : app::routes()) {
    if (destination.route > screens::Route::NewLord) names.push_back(destination.name);
  }
  return names;
}

// The milliseconds of the step that makes the screen, and of the dearest frame until its replies are shown.
double open(std::string_view screen) {
  const auto start = std::chrono::steady_clock::now();
  game().open(screen);
  const std::chrono::duration<double, std::milli> making = std::chrono::steady_clock::now() - start;
  double dearest = 0;
  for (int frame = 0; frame < 12; ++frame) dearest = std::max(dearest, game().draw(1).ms);
  return making.count() + dearest;
}

// `frames` is the slowest screen's time over 1/60 s, and should be at most 2.
void OpenEveryScreen(benchmark::State& run) {
  double slowest = 0;
  for ([[maybe_unused]] auto iteration : run) {
    for (const std::string_view screen : screensInPlay()) {
      open(screen);
      // The best of three leaves out what other programs cost.
      const double time = std::min({open(screen), open(screen), open(screen)});
      if (time > slowest) run.SetLabel(std::string(screen));
      slowest = std::max(slowest, time);
    }
  }
  run.counters["frames"] = slowest / 1000 / engine::kStep;
}
BENCHMARK(OpenEveryScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

double residentMegabytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void changeScreens(size_t times) {
  const std::vector<std::string_view> names = screensInPlay();
  for (size_t i = 0; i < times; ++i) {
    openAndWait(names[i % names.size()]);
    game().draw(1);
    game().server().clearRequests();
  }
}

// `megabytes` should be at most 150, and `growth_percent` under 2. The practice server is counted too.
void ResidentMemory(benchmark::State& run) {
  changeScreens(screensInPlay().size());
  const double before = residentMegabytes();
  for ([[maybe_unused]] auto iteration : run) changeScreens(1000);
  run.counters["megabytes"] = before;
  run.counters["growth_percent"] = (residentMegabytes() / before - 1) * 100;
}
BENCHMARK(ResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
