// Fetches and installs the resource package on a thread of its own. A failed or interrupted update leaves
// the installed files and the stored version as they were.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Settings;

class Updater {
 public:
  // The setting that holds the version of the installed resources.
  static constexpr std::string_view kVersionKey = "current-version-code";

  enum class Error {
    CreateFile,    // the disk refused the package or its files
    Network,       // the version page or the package did not arrive whole
    NoNewVersion,  // the published version is the installed one
    Uncompress,    // the package is damaged, too large, has too many entries, or one that would land outside
  };

  // The build's bounds on a package: as it arrives, all its files together as they are written, and the
  // number of its entries.
  static const std::int64_t kMostPackageBytes;
  static const std::int64_t kMostUnpackedBytes;
  static const std::int64_t kMostEntries;

  struct Bounds {
    // Past any, the package is refused as damaged. Counted on the bytes that really come and go, where every
    // file and folder takes at least a block of the disk.
    std::int64_t most_package_bytes = kMostPackageBytes;
    std::int64_t most_unpacked_bytes = kMostUnpackedBytes;
    std::int64_t most_entries = kMostEntries;
    // A package that comes slower than `slowest` bytes a second over `stall` is a network error.
    std::int64_t slowest = 1024;
    std::chrono::milliseconds stall = std::chrono::seconds(30);
  };

  // Those of the updaters made from now on: the build's, unless a test has chosen others.
  static Bounds& bounds();

  struct Options {
    std::string package_url;
    std::string version_url;
    std::filesystem::path storage;
    std::chrono::milliseconds connect_timeout = std::chrono::seconds(5);
    Bounds bounds = Updater::bounds();
  };

  // Called only from `poll`. A report may start the next update, or destroy the updater.
  struct Reports {
    std::function<void(int percent)> progress;
    std::function<void()> success;
    std::function<void(Error)> error;
  };

  Updater(Settings& settings, Options options, Reports reports);
  // Abandons a running update promptly, whatever it is doing: what it leaves is removed in the background.
  ~Updater();

  // Starts an update, unless one is running.
  void update();

  // Whether an update has been started and its outcome not yet reported.
  bool isRunning() const { return job_ != nullptr; }

  // Delivers at most one report. The owner calls it on every step.
  void poll();

  // Whether the thread of any updater, or a removal of what one left, is still at work.
  static bool anyRunning();

  // Removes, on a thread of its own, what an update that was refused or killed left beside `storage`,
  // unless an update has been started.
  static void removeLeftovers(const std::filesystem::path& storage);

  // While one lives, nothing works on a thread of its own in the folder beside the storage where an update is
  // prepared: the jobs, and the removals of what they leave, wait until it is gone. What is done there on the
  // thread that holds it goes ahead. So a test sees on which thread a removal is done, without a clock.
  class WorkshopHold {
   public:
    WorkshopHold();
    ~WorkshopHold();
    WorkshopHold(const WorkshopHold&) = delete;
    WorkshopHold& operator=(const WorkshopHold&) = delete;
  };

 private:
  class Job;
  static constexpr int kNoProgress = -1;

  Settings& settings_;
  Options options_;
  Reports reports_;
  std::unique_ptr<Job> job_;
  int reported_percent_ = kNoProgress;
};

}  // namespace engine
