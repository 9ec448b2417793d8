// What the benchmarks of frames share.
#pragma once

#include <benchmark/benchmark.h>

#include "drive/driver.h"

namespace bench {

// The process's one game, signed in as the veteran.
drive::Driver& game();

// Runs and draws one step an iteration. Reports its `ratio` to the bare loop, and the textures that were
// made (`uploads`) and the `files` that were opened.
void measureFrames(benchmark::State& run);

}  // namespace bench
