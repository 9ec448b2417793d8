#include "frames.h"

#include "engine/director.h"
#include "replay.h"

namespace bench {

drive::Driver& game() {
  // Never destroyed: the engine's own statics would be gone before it.
  static auto* const driver = new drive::Driver(
      {.signed_in = true, .home = std::filesystem::temp_directory_path() / "kingdoms-bench"});
  return *driver;
}

void measureFrames(benchmark::State& run) {
  game().draw(1);
  drive::Cost total;
  double bare = 0;
  for ([[maybe_unused]] auto iteration : run) {
    const drive::Cost frame = game().draw(1);
    total = {total.ms + frame.ms, total.uploads + frame.uploads, total.files + frame.files};
    run.SetIterationTime(frame.ms / 1000);
    bare += replayMilliseconds([] { engine::director().draw(); });
  }
  run.counters["ratio"] = total.ms / bare;
  run.counters["uploads"] = total.uploads;
  run.counters["files"] = total.files;
}

}  // namespace bench
