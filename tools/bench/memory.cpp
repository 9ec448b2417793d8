// Resident memory over many changes of screen, by the driver. The practice server is counted too.
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/routes.h"
#include "engine/director.h"
#include "engine/textures.h"
#include "figure.h"
#include "frames.h"
#include "practice_server/server.h"

namespace {

using bench::game;

std::vector<std::string_view> screensInPlay() {
  std::vector<std::string_view> names;
  for (const screens::Destination& destination : app::routes()) {
    if (destination.route > screens::Route::NewLord) names.push_back(destination.name);
  }
  return names;
}

std::string texturesHeld() {
  const engine::Textures& textures = engine::director().textures();
  return fmt::format("{:.1f} MB of pictures and {:.1f} of texts",
                     static_cast<double>(textures.bytes(false)) / 1e6,
                     static_cast<double>(textures.bytes(true)) / 1e6);
}

double residentMegabytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Each change waits for the screen's replies, and draws it. The driver's record of the sounds and tips
// heard is forgotten: it is the bench's, not the game's.
void changeScreens(size_t from, size_t to) {
  const std::vector<std::string_view> names = screensInPlay();
  for (size_t i = from; i < to; ++i) {
    game().open(names[i % names.size()]);
    game().wait(0.2);
    game().draw(1);
    game().server().clearRequests();
    game().forget();
  }
}

void runMemory(bench::Report& report, const bench::Options& options) {
  const size_t tour = screensInPlay().size();
  // Whole tours, so that each figure is taken on the same screen, which holds the same pictures.
  const size_t all = ((options.quick ? 2000 : 20000) + 2 * tour - 1) / (2 * tour) * (2 * tour);
  changeScreens(0, tour);
  const double toured = residentMegabytes();
  const std::string toured_textures = texturesHeld();
  changeScreens(tour, all / 2);
  const double half = residentMegabytes();
  changeScreens(all / 2, all);
  const double whole = residentMegabytes();
  const std::string whole_textures = texturesHeld();

  report.figure(fmt::format("resident memory after {} changes of screen ÷ after the first tour", all),
                whole / toured, 1.03);
  report.figure(fmt::format("resident memory after {} changes ÷ after {}", all, all / 2), whole / half, 1.01);
  report.note(fmt::format("{:.1f} MB after the tour of {} screens, {:.1f} at {}, {:.1f} at {}", toured, tour,
                          half, all / 2, whole, all));
  report.note(
      fmt::format("textures kept: {} after the tour, {} at the end", toured_textures, whole_textures));
}

[[maybe_unused]] const int registered = bench::add({.order = 3, .name = "memory", .run = runMemory});

}  // namespace
