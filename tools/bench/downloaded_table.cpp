// What reading the largest downloaded table that is still taken costs a step, and in memory.
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "core/tables/tables.h"
#include "engine/files.h"
#include "figure.h"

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

// The largest downloaded table that is still taken is read a slice a step: no step may hold the frame
// past 100 ms, and the table should hold little more than its 8 MB file.
void LoadLargestDownloadedTable(bench::Report& report, const bench::Options& /*options*/) {
  std::string name = fs::temp_directory_path() / "kingdoms-bench-XXXXXX";
  if (!mkdtemp(name.data()))
    return report.skip("reading the largest downloaded table", "no temporary folder");
  const fs::path root = name;
  fs::create_directories(root / "home/KTmaster");
  std::ofstream(root / "home/KTmaster/herodata.csv", std::ios::binary) << worstTable();
  std::ofstream(root / "heroskill.csv") << "skills\n";

  double longest = 0;
  engine::Files files(root, root / "home");
  const double before = residentMegabytes();
  core::Tables tables;
  core::TablesLoad load(tables, files);
  for (bool done = false; !done;) {
    const auto start = std::chrono::steady_clock::now();
    done = load.advance();
    longest = std::max(
        longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  const double grown = residentMegabytes() - before;
  const bool taken = tables.herodata.rowCount() > 0;
  fs::remove_all(root);
  if (!taken) throw std::runtime_error("the largest table that should be taken was refused");
  report.figure("the longest step while reading an 8 MB downloaded table", longest, 100, "ms");
  report.note(fmt::format("that table holds {:.0f} MB resident", grown));
}

[[maybe_unused]] const int registered =
    bench::add({.order = 7, .name = "downloads", .run = LoadLargestDownloadedTable});

}  // namespace
