// What a long table costs, against a short one.
#include <chrono>
#include <string>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/table.h"
#include "figure.h"
#include "frames.h"

namespace {

using namespace engine;

Scene& emptyScene() {
  drive::Driver& game = bench::game();
  director().replaceScene([] { return std::make_unique<Scene>(); });
  game.step();
  return *director().scene();
}

// The milliseconds that it takes to scroll over the first twenty rows and back.
double scroll(int rows) {
  constexpr int kRow = 112;
  Table& table = addTable(emptyScene(), {32, 100},
                          {.view = {416, 560},
                           .cell = {416, kRow},
                           .count = [=] { return rows; },
                           .build =
                               [](Node& cell, int index) {
                                 cell.addSprite("Background/task_b.png", {208, 56});
                                 cell.addSprite("Thing/junliang.png", {60, 56});
                                 cell.addLabel("第" + std::to_string(index) + "行", {}, {220, 56});
                               }});
  table.reload();
  const auto start = std::chrono::steady_clock::now();
  for (int step = -60; step < 60; ++step) {
    table.scrollTo(static_cast<float>((60 - std::abs(step)) * kRow) / 4);
    bench::game().draw(1);
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

namespace bench {

// Its rows are made as they come into view, so that the length of the list costs nothing.
void scrollLongTable(Report& report, const Options& options) {
  scroll(20);
  double long_table = 0;
  double short_table = 0;
  for (int round = 0; round < (options.quick ? 2 : 5); ++round) {
    long_table += scroll(640);
    short_table += scroll(20);
  }
  report.figure("scrolling a table of 640 rows ÷ one of 20", long_table / short_table, 1.2);
}

}  // namespace bench
