// What reading the largest downloaded table that is still taken costs a step, and in memory.
#include "core/tables/tables.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files.h"

namespace {

namespace fs = std::filesystem;

double residentMegabytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// As many cells as the bound allows: lines of empty ones, each line as long as a step may read.
std::string worstTable() {
  const std::string line = std::string(core::TablesLoad::kSliceBytes - 1, ',') + "\n";
  std::string text;
  while (text.size() + line.size() <= core::TablesLoad::kMostDownloadedBytes) text += line;
  return text;
}

// `longest_step_ms` should be under 100 (a frame's budget while loading), and `megabytes` is what the
// table holds resident, against the 8 of its file.
void LoadLargestDownloadedTable(benchmark::State& run) {
  std::string name = fs::temp_directory_path() / "kingdoms-bench-XXXXXX";
  if (!mkdtemp(name.data())) return run.SkipWithError("no temporary folder");
  const fs::path root = name;
  fs::create_directories(root / "home/KTmaster");
  std::ofstream(root / "home/KTmaster/herodata.csv", std::ios::binary) << worstTable();
  std::ofstream(root / "heroskill.csv") << "skills\n";

  double longest = 0;
  double grown = 0;
  for ([[maybe_unused]] auto iteration : run) {
    engine::Files files(root, root / "home");
    const double before = residentMegabytes();
    core::Tables tables;
    core::TablesLoad load(tables, files);
    for (bool done = false; !done;) {
      const auto start = std::chrono::steady_clock::now();
      done = load.advance();
      longest = std::max(
          longest,
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    grown = residentMegabytes() - before;
    if (tables.herodata.rowCount() == 0) run.SkipWithError("the table was refused");
  }
  run.counters["longest_step_ms"] = longest;
  run.counters["megabytes"] = grown;
  fs::remove_all(root);
}
BENCHMARK(LoadLargestDownloadedTable)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
