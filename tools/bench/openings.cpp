// A screen's first opening after the login, in frames of 1/60 s: the step that makes it, and the dearest of
// the frames that follow until its replies are shown.
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "app/routes.h"
#include "engine/director.h"
#include "figure.h"
#include "frames.h"

namespace {

using bench::game;

constexpr int kFramesAfter = 12;

// Those before the zone login would take the connection away from the others.
std::vector<std::string_view> screensInPlay() {
  std::vector<std::string_view> names;
  for (const screens::Destination& destination : app::routes()) {
    if (destination.route > screens::Route::NewLord) names.push_back(destination.name);
  }
  return names;
}

double openingMilliseconds(std::string_view screen) {
  const auto start = std::chrono::steady_clock::now();
  game().open(screen);
  const std::chrono::duration<double, std::milli> making = std::chrono::steady_clock::now() - start;
  double dearest = 0;
  for (int frame = 0; frame < kFramesAfter; ++frame) dearest = std::max(dearest, game().draw(1).ms);
  return making.count() + dearest;
}

// Each login is a process of its own, so that every opening is a first. Writes a line a screen.
void openEachOnce(FILE* out) {
  game();
  for (const std::string_view screen : screensInPlay()) {
    const double ms = openingMilliseconds(screen);
    fmt::print(out, "{} {}\n", screen, ms);
    game().wait(0.5);
  }
  std::fflush(out);
}

// The fastest of several logins, for each screen; that leaves out most of what other programs cost.
std::map<std::string, double> bestOf(int logins) {
  std::map<std::string, double> best;
  for (int login = 0; login < logins; ++login) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
      close(ends[0]);
      FILE* out = fdopen(ends[1], "w");
      openEachOnce(out);
      _exit(0);
    }
    close(ends[1]);
    FILE* in = fdopen(ends[0], "r");
    char name[128];
    double ms = 0;
    while (std::fscanf(in, "%127s %lf", name, &ms) == 2) {
      auto [entry, fresh] = best.try_emplace(name, ms);
      if (!fresh) entry->second = std::min(entry->second, ms);
    }
    std::fclose(in);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("a login failed");
  }
  return best;
}

void runOpenings(bench::Report& report, const bench::Options& options) {
  const int logins = options.quick ? 1 : 3;
  const std::map<std::string, double> best = bestOf(logins);
  if (best.size() != screensInPlay().size()) throw std::runtime_error("not every screen was opened");

  std::vector<std::pair<double, std::string>> slowest;
  for (const auto& [screen, ms] : best) slowest.emplace_back(ms / 1000 / engine::kStep, screen);
  std::ranges::sort(slowest, std::greater{});
  const auto& [frames, screen] = slowest.front();
  report.figure(fmt::format("the slowest first opening after the login ({}), in frames", screen), frames, 2);
  std::string next;
  for (size_t i = 1; i < std::min<size_t>(slowest.size(), 5); ++i) {
    next += fmt::format("{}{} {:.2f}", i == 1 ? "" : ", ", slowest[i].second, slowest[i].first);
  }
  report.note(fmt::format("then {}; the best of {} login{}", next, logins, logins == 1 ? "" : "s"));
}

[[maybe_unused]] const int registered = bench::add({.order = 2, .name = "openings", .run = runOpenings});

}  // namespace
