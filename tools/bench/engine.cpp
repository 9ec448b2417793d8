// What the scene graph and the tables cost.
#include <chrono>
#include <string>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/table.h"
#include "frames.h"

namespace {

using namespace engine;

// The step runs between replacing the scene and reading it back, so what is returned is the
// director's scene as of that step.
Scene& emptyScene() {
  drive::Driver& game = bench::game();
  director().replaceScene([] { return std::make_unique<Scene>(); });
  game.step();
  return *director().scene();
}

// `ratio` should be at most 1.25, and `uploads` and `files` 0.
void StillFrame(benchmark::State& run) {
  Scene& scene = emptyScene();
  scene.addSprite("Background/bg_big480718.png", {240, 441});
  scene.addSprite("Background/bg_big474678.png", {240, 421});
  // Ten to a row: picture 37 is in column 7 of row 3, at x = 50 + 7 × 42 = 344 and y = 60 + 3 × 75
  // = 285.
  for (int i = 0; i < 100; ++i) scene.addSprite("Thing/yuanbao.png", {50 + i % 10 * 42, 60 + i / 10 * 75});
  for (int i = 0; i < 30; ++i) scene.addLabel("第" + std::to_string(i) + "行文字", {}, {240, 20 + i * 26});
  bench::measureFrames(run);
}
BENCHMARK(StillFrame)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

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
  // The clock starts after the reload, so only the scrolling and the drawing count.
  const auto start = std::chrono::steady_clock::now();
  for (int step = -60; step < 60; ++step) {
    // The offset climbs by a quarter of a row, 28, a frame up to 60 × 112 / 4 = 1680, then falls
    // back. That is 15 rows down, and the view holds 560 / 112 = 5 more, so 20 rows are just
    // enough for the whole path.
    table.scrollTo(static_cast<float>((60 - std::abs(step)) * kRow) / 4);
    bench::game().draw(1);
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// `ratio` should be at most 1.2.
void ScrollLongTableAgainstShort(benchmark::State& run) {
  // This pass is left out of both sums, so that what is loaded on first use weighs on neither.
  scroll(20);
  double long_table = 0;
  double short_table = 0;
  for ([[maybe_unused]] auto iteration : run) {
    long_table += scroll(640);
    short_table += scroll(20);
  }
  run.counters["ratio"] = long_table / short_table;
}
BENCHMARK(ScrollLongTableAgainstShort)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
