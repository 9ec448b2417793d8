// What a full bag costs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <limits>

#include "core/protocol/replies/army.h"
#include "core/protocol/requests/army.h"
#include "engine/director.h"
#include "figure.h"
#include "frames.h"
#include "practice_server/server.h"
#include "practice_server/zone.h"
#include "screens/common/picker/ordering.h"

namespace {

constexpr int kFullBag = reply::BagGenerals::capacity<state::bag_id>;

// The same twenty generals over and over. The first twenty have the most stars, so that lists of any length
// begin with the same rows.
reply::BagGenerals generals(int count) {
  const std::vector<int32_t> ids = bench::game().server().lord().world.catalogue.all(practice::generals());
  reply::BagGenerals list;
  list.set<state::bag_num>(count);
  for (int i = 0; i < count; ++i) {
    list.set<state::bag_id>(i, ids.at(i % 20));
    list.set<state::bag_lv>(i, i * 7 % 50 + 1);
    list.set<state::bag_slv>(i, i < 20 ? 5 : i % 5);
  }
  return list;
}

// The milliseconds of a frame, while the list of generals is dragged up and down.
double scrollingFrame(int count) {
  drive::Driver& game = bench::game();
  game.server().zone().on<request::BagGenerals>([count](practice::Session& s) { s.reply(generals(count)); });
  game.open("UserBagView");
  game.wait(0.5);
  game.tap({365, 340});
  game.wait(0.5);

  constexpr int kFrames = 80;
  double total = 0;
  game.press({280, 700});
  for (int frame = 0; frame < kFrames; ++frame) {
    // Rows are built as the finger moves, so that counts too.
    const auto start = std::chrono::steady_clock::now();
    game.move({280, 260 + 11 * std::abs(kFrames / 2 - frame)});
    game.draw(1);
    total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  game.release({280, 700});
  return total / kFrames;
}

void runLists(bench::Report& report, const bench::Options& options) {
  bench::scrollLongTable(report, options);

  double full = std::numeric_limits<double>::max();
  double twenty = full;
  for (int round = 0; round < (options.quick ? 2 : 5); ++round) {
    full = std::min(full, scrollingFrame(kFullBag));
    twenty = std::min(twenty, scrollingFrame(20));
  }
  report.figure("scrolling a bag of 640 generals ÷ one of 20", full / twenty, 1.2);

  const reply::BagGenerals list = generals(kFullBag);
  const screens::Filters filters{.order = screens::Order::LevelUp};
  double best = std::numeric_limits<double>::max();
  for (int round = 0; round < 20; ++round) {
    const auto start = std::chrono::steady_clock::now();
    list.store();
    screens::arrangeList(filters);
    benchmark::DoNotOptimize(screens::countPassing(filters));
    best = std::min(
        best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  report.figure("filtering and sorting that bag", best, 1000 * engine::kStep, "ms");
}

[[maybe_unused]] const int registered = bench::add({.order = 4, .name = "lists", .run = runLists});

}  // namespace
