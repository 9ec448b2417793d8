// The frames of whole journeys, one by one from the tap that begins them: the dearest and the 99th
// percentile, against one whole-frame copy taken after each; and each screen's first opening, in several
// orders, with the process's CPU beside its wall time, so that what the other threads do for it counts.
#include <fmt/format.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "anchor.h"
#include "app/routes.h"
#include "engine/director.h"
#include "figure.h"
#include "frames.h"

namespace {

using bench::game;
using engine::Point;

// Half of a frame of 1/60 s here, where one copy takes about 0.07 ms.
constexpr double kDearest = 120;
constexpr double kBattlePercentile = 30;
constexpr double kSlowestOpening = 1.5;
// An opening is the step that makes it and the dearest of the frames after it, until its replies are shown.
constexpr int kFramesAfter = 12;

double cpuMilliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Sample {
  double ms = 0;
  double cpu_ms = 0;     // of the whole process
  double thread_ms = 0;  // of the frame's own thread, which a busy machine's other programs do not lengthen
  double copy_ms = 0;
  int uploads = 0;
  int files = 0;
  int late = 0;
  int waited = 0;
};

// A step as the window runs it, the input, the step, the draw and the present; then the anchor's copies.
Sample frame(const std::function<void()>& input) {
  static bench::WholeFrameCopy anchor;
  constexpr int kCopies = 4;
  Sample sample;
  const double cpu = cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
  const double own = cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
  const auto start = std::chrono::steady_clock::now();
  if (input) input();
  const std::chrono::duration<double, std::milli> input_ms = std::chrono::steady_clock::now() - start;
  const drive::Cost cost = game().draw(1);
  sample.cpu_ms = cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - cpu;
  sample.thread_ms = cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - own;
  sample.ms = input_ms.count() + cost.ms;
  sample.uploads = cost.uploads;
  sample.files = cost.files;
  sample.late = cost.late;
  sample.waited = cost.waited;
  for (int copy = 0; copy < kCopies; ++copy) sample.copy_ms += anchor.milliseconds() / kCopies;
  return sample;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::nth_element(values, values.begin() + static_cast<ptrdiff_t>(values.size() / 2));
  return values[values.size() / 2];
}

// The least value that this share of them does not exceed.
double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(values.size())));
  return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

std::vector<double> fieldOf(const std::vector<Sample>& samples, double Sample::*member) {
  std::vector<double> values;
  values.reserve(samples.size());
  for (const Sample& sample : samples) values.push_back(sample.*member);
  return values;
}

// Every frame from the first tap on is measured.
class Journey {
 public:
  Sample step(const std::function<void()>& input = {}) { return samples_.emplace_back(frame(input)); }
  void tap(Point at) {
    step([at] { engine::director().press(at); });
    step([at] { engine::director().release(at); });
  }
  void play(engine::Seconds time) {
    for (long steps = std::lround(time / engine::kStep); steps > 0; --steps) step();
  }
  void playUntil(const std::function<bool()>& done, engine::Seconds most, std::string_view what) {
    for (long steps = std::lround(most / engine::kStep); !done(); --steps) {
      if (steps == 0) throw std::runtime_error(fmt::format("{} never came", what));
      step();
    }
  }
  void playWhile(std::string_view shown, engine::Seconds most) {
    playUntil([shown] { return !game().peek().shows(shown); }, most, fmt::format("the end of {}", shown));
  }
  void playUntilShown(std::string_view what, engine::Seconds most) {
    playUntil([what] { return game().peek().shows(what); }, most, what);
  }

  void report(bench::Report& report, std::string_view name, bool battle) const {
    if (samples_.empty()) throw std::runtime_error(fmt::format("{}: no frames", name));
    const double copy = median(fieldOf(samples_, &Sample::copy_ms));
    const std::vector<double> ms = fieldOf(samples_, &Sample::ms);
    const auto worst = std::ranges::max_element(ms);
    const Sample& dearest = samples_[static_cast<size_t>(worst - ms.begin())];
    const double p99 = percentile(ms, 0.99) / copy;
    report.figure(fmt::format("{}: the dearest frame ÷ one whole-frame copy", name), *worst / copy, kDearest);
    if (battle)
      report.figure(fmt::format("{}: its 99th percentile ÷ the same", name), p99, kBattlePercentile);
    report.note(
        fmt::format("{:.1f} ms, frame {} of {}, {} textures made, {} files; 99th {:.1f} ×, median {:.1f} "
                    "×; a copy {:.3f} ms",
                    *worst, worst - ms.begin() + 1, ms.size(), dearest.uploads, dearest.files, p99,
                    median(ms) / copy, copy));
    int late = 0;
    int frames_late = 0;
    int waited = 0;
    for (const Sample& sample : samples_) {
      waited += sample.waited;
      late += sample.late;
      frames_late += sample.late > 0 ? 1 : 0;
    }
    report.figure(fmt::format("{}: pictures and texts drawn before they could be decoded", name), late, 0);
    if (late > 0)
      report.note(fmt::format("in {} frames, each of which waits or is held for them in play", frames_late));
    // What a reply or a turn brings waits for its pictures unless they were asked for ahead: in play, a frame
    // or more after the step that made it.
    report.note(fmt::format("{} frames left out what a step added, until its pictures were decoded", waited));
    const std::vector<double> own = fieldOf(samples_, &Sample::thread_ms);
    report.note(
        fmt::format("by the frame thread's own CPU: the dearest {:.0f} ×, the 99th percentile {:.1f} ×",
                    *std::ranges::max_element(own) / copy, percentile(own, 0.99) / copy));
  }

 private:
  std::vector<Sample> samples_;
};

// Drawn but not measured: what leads to the journey.
void settle(engine::Seconds time = 0.5) { game().draw(static_cast<int>(std::lround(time / engine::kStep))); }

void openAndSettle(std::string_view screen) {
  game().open(screen);
  settle();
}

constexpr Point kHubTab{55, 760};
constexpr Point kTabs[] = {{129, 760}, {203, 760}, {277, 760}, {354, 760}, {425, 760}, kHubTab};

void runJourneys(bench::Report& report, const bench::Options& options) {
  openAndSettle("MainView");
  settle(1);

  // The first round opens each tab for the first time; the second finds what the first left.
  for (const int round : {1, 2}) {
    if (options.quick && round == 2) break;
    Journey tabs;
    for (const Point tab : kTabs) {
      tabs.tap(tab);
      tabs.play(1.5);
    }
    if (game().screen() != "MainView")
      throw std::runtime_error("the bottom bar did not lead back to the hub");
    tabs.report(report, round == 1 ? "the bottom bar, first" : "the bottom bar, again", false);
  }

  {
    openAndSettle("FightView");
    game().tap({75, 392});
    settle();
    Journey conquest;
    conquest.tap({97, 475});
    conquest.playUntilShown("Background/zhandou", 5);
    conquest.playWhile("Background/zhandou", 60);
    conquest.play(1);
    conquest.report(report, "a conquest fight, from its tap to its end", true);
  }
  {
    openAndSettle("SportsView");
    Journey duel;
    duel.tap({240, 670});
    duel.playUntilShown("Thing/ball.png", 10);
    duel.tap(game().peek().find("Thing/ball.png").value());
    duel.playWhile("Thing/ball.png", options.quick ? 10 : 60);
    duel.report(report, "the arena duel", true);
  }
  {
    openAndSettle("BossView");
    Journey boss;
    boss.tap({375, 670});
    boss.playUntilShown("Thing/ball.png", 10);
    boss.playWhile("Thing/ball.png", options.quick ? 10 : 60);
    boss.report(report, "the world boss fight", true);
  }
  {
    openAndSettle("MountainView");
    Journey mountain;
    mountain.tap({435, 755});
    mountain.play(4);
    mountain.report(report, "the mountain's roll", false);
  }
}

// Those before the zone login would take the connection away from the others.
std::vector<screens::Destination> screensInPlay() {
  std::vector<screens::Destination> screens;
  for (const screens::Destination& destination : app::routes()) {
    if (destination.route > screens::Route::NewLord) screens.push_back(destination);
  }
  return screens;
}

struct Opening {
  std::string screen;
  double ms = 0;      // the step that makes it, and the dearest frame after it
  double cpu_ms = 0;  // of the same frames, on all threads
  double dearest_ms = 0;
  double copy_ms = 0;
  int late = 0;  // pictures and texts drawn before they could be decoded, in all its frames
};

// In a login of its own, so that each is a first opening; writes a line a screen to `out`.
void openInTurn(const std::vector<screens::Destination>& order, FILE* out) {
  game();
  for (const screens::Destination& destination : order) {
    Journey opening;
    const Sample making = opening.step([&] { screens::go(destination.route, engine::Transition::None); });
    Sample dearest;
    Sample costliest;
    std::vector<double> copies{making.copy_ms};
    int late = making.late;
    for (int i = 0; i < 2 * kFramesAfter; ++i) {
      const Sample after = opening.step();
      late += after.late;
      if (i < kFramesAfter && after.ms > dearest.ms) dearest = after;
      if (after.ms > costliest.ms) costliest = after;
      copies.push_back(after.copy_ms);
    }
    fmt::print(out, "{} {} {} {} {} {}\n", destination.name, making.ms + dearest.ms,
               making.cpu_ms + dearest.cpu_ms, std::max(making.ms, costliest.ms), median(copies), late);
    settle();
  }
  std::fflush(out);
}

std::vector<Opening> openingsInOrder(const std::vector<screens::Destination>& order) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe");
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    openInTurn(order, fdopen(ends[1], "w"));
    _exit(0);
  }
  close(ends[1]);
  FILE* in = fdopen(ends[0], "r");
  std::vector<Opening> openings;
  char name[128];
  Opening read;
  while (std::fscanf(in, "%127s %lf %lf %lf %lf %d", name, &read.ms, &read.cpu_ms, &read.dearest_ms,
                     &read.copy_ms, &read.late) == 6) {
    read.screen = name;
    openings.push_back(read);
  }
  std::fclose(in);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || openings.size() != order.size())
    throw std::runtime_error("a login failed");
  return openings;
}

void runOpenings(bench::Report& report, const bench::Options& options) {
  const std::vector<screens::Destination> screens = screensInPlay();
  std::vector<std::pair<std::string, std::vector<screens::Destination>>> orders{
      {"in the routes' order", screens}};
  orders.emplace_back("in reverse", std::vector(screens.rbegin(), screens.rend()));
  const int shuffles = options.quick ? 1 : 3;
  for (int seed = 1; seed <= shuffles; ++seed) {
    auto shuffled = screens;
    std::ranges::shuffle(shuffled, std::mt19937(seed));
    orders.emplace_back(fmt::format("shuffled by seed {}", seed), std::move(shuffled));
  }

  std::vector<std::pair<Opening, std::string>> all;
  for (const auto& [order_name, order] : orders) {
    for (const Opening& opening : openingsInOrder(order)) all.emplace_back(opening, order_name);
  }
  std::ranges::sort(all, std::greater{}, [](const auto& entry) { return entry.first.ms; });
  const auto& [slowest, slowest_order] = all.front();
  std::vector<double> copies;
  for (const auto& [opening, order] : all) copies.push_back(opening.copy_ms);
  const double copy = median(copies);
  const double frame_ms = engine::kStep * 1000;
  report.figure(fmt::format("the slowest first opening in {} orders ({}, {}), in frames", orders.size(),
                            slowest.screen, slowest_order),
                slowest.ms / frame_ms, kSlowestOpening);
  // The slowest four screens, each in its slowest order.
  std::string next;
  std::vector<std::string_view> named;
  for (const auto& [opening, order] : all) {
    if (named.size() == 4 || std::ranges::find(named, opening.screen) != named.end()) continue;
    next += fmt::format("{}{} {:.1f} ms, {:.1f} of CPU", named.empty() ? "" : "; ", opening.screen,
                        opening.ms, opening.cpu_ms);
    named.push_back(opening.screen);
  }
  report.note(fmt::format("wall time and the process's CPU: {}", next));
  const auto dearest =
      std::ranges::max_element(all, {}, [](const auto& entry) { return entry.first.dearest_ms; });
  report.figure(
      fmt::format("the dearest frame of a first opening ({}) ÷ one whole-frame copy", dearest->first.screen),
      dearest->first.dearest_ms / copy, kDearest);
  report.note(fmt::format("{:.1f} ms; a copy {:.3f} ms", dearest->first.dearest_ms, copy));
  int late = 0;
  std::string late_ones;
  for (const auto& [opening, order] : all) {
    late += opening.late;
    if (opening.late > 0 && late_ones.find(opening.screen) == std::string::npos)
      late_ones += fmt::format("{}{} {}", late_ones.empty() ? "" : ", ", opening.screen, opening.late);
  }
  report.figure(
      fmt::format("pictures and texts drawn before they could be decoded, in {} orders", orders.size()), late,
      0);
  if (late > 0) report.note(fmt::format("by screen, in the first order that showed them: {}", late_ones));
}

[[maybe_unused]] const int journeys = bench::add({.order = 8, .name = "journeys", .run = runJourneys});
[[maybe_unused]] const int openings = bench::add({.order = 9, .name = "first-openings", .run = runOpenings});

}  // namespace
