#include "engine/updater.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/http.h"
#include "engine/package.h"
#include "engine/settings.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kMegabyte = 1 << 20;
// How long the owner waits for a stopped job before it leaves the job to end by itself.
constexpr auto kLongestWait = std::chrono::milliseconds(50);

// The threads still at work: of jobs, and of removals.
std::atomic<int> running_threads = 0;
// The jobs that have been started and not yet destroyed: the workshop may hold what one is about to install.
std::atomic<int> live_jobs = 0;
// Held by whatever works in the workshop, on its own thread, so that one job or removal follows another, and
// by a `WorkshopHold`, whose own thread may take it again.
std::recursive_mutex workshop_use;

fs::path workshopOf(const fs::path& storage) { return storage.string() + ".update"; }

// Removes the workshop on a thread of its own, after whatever works there now, unless a job has been started
// meanwhile: that job clears it first. A removal cut short by the end of the program is done again at the
// next start.
void removeInTheBackground(fs::path workshop) {
  ++running_threads;
  std::thread([workshop = std::move(workshop)] {
    {
      const std::scoped_lock using_it(workshop_use);
      std::error_code error;
      if (live_jobs == 0) fs::remove_all(workshop, error);
    }
    --running_threads;
  }).detach();
}

}  // namespace

const std::int64_t Updater::kMostPackageBytes = KINGDOMS_MOST_PACKAGE_MB * kMegabyte;
const std::int64_t Updater::kMostUnpackedBytes = KINGDOMS_MOST_UNPACKED_MB * kMegabyte;
const std::int64_t Updater::kMostEntries = KINGDOMS_MOST_PACKAGE_ENTRIES;

Updater::Bounds& Updater::bounds() {
  static Bounds shipped;
  return shipped;
}

bool Updater::anyRunning() { return running_threads > 0; }

void Updater::removeLeftovers(const fs::path& storage) {
  if (live_jobs > 0) return;
  removeInTheBackground(workshopOf(storage.has_filename() ? storage : storage.parent_path()));
}

Updater::WorkshopHold::WorkshopHold() { workshop_use.lock(); }

Updater::WorkshopHold::~WorkshopHold() { workshop_use.unlock(); }

// One attempt. Its thread prepares the new storage folder beside the old one, and changes nothing else;
// the frame thread then installs it together with its version. So a job can be dropped at any moment: its
// thread is told to stop, and what it leaves is removed on another. The thread keeps what it works on,
// so that it may end after the job, when a step of it cannot be cut short.
class Updater::Job {
 public:
  Job(Options options, std::string installed_version)
      : work_(std::make_shared<Work>(std::move(options), std::move(installed_version))) {
    ++live_jobs;
    ++running_threads;
    thread_ = std::jthread([work = work_](const std::stop_token& stop) {
      {
        const std::scoped_lock using_it(workshop_use);
        work->outcome = work->prepare(stop);
      }
      work->finished = true;
      --running_threads;
    });
  }

  ~Job() {
    thread_.request_stop();
    const auto limit = std::chrono::steady_clock::now() + kLongestWait;
    while (!work_->finished && std::chrono::steady_clock::now() < limit)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (work_->finished) {
      thread_.join();
    } else {
      thread_.detach();
    }
    --live_jobs;
    removeInTheBackground(work_->workshop);
  }

  int percent() const { return work_->percent; }
  bool finished() const { return work_->finished; }

  // For a finished job.
  std::optional<Error> install(Settings& settings) {
    const Work& work = *work_;
    if (work.outcome) return work.outcome;
    if (!package::exchange(work.prepared(), work.options.storage)) return Error::CreateFile;
    settings.setString(kVersionKey, work.version);
    if (settings.flush()) return std::nullopt;
    settings.setString(kVersionKey, work.installed_version);
    package::exchange(work.prepared(), work.options.storage);
    return Error::CreateFile;
  }

 private:
  struct Work {
    Work(Options given, std::string installed)
        : options(std::move(given)),
          installed_version(std::move(installed)),
          workshop(workshopOf(options.storage)) {}

    fs::path zip() const { return workshop / "package.zip"; }
    fs::path prepared() const { return workshop / "files"; }

    void clearWorkshop() const {
      std::error_code error;
      fs::remove_all(workshop, error);
    }

    std::optional<Error> prepare(const std::stop_token& stop) {
      const auto published =
          http::get(options.version_url, {.connect = options.connect_timeout, .stop = stop});
      if (!published) return Error::Network;
      if (*published == installed_version) return Error::NoNewVersion;
      version = *published;

      clearWorkshop();  // A run that was killed may have left one.
      std::error_code error;
      fs::create_directories(options.storage, error);
      if (error || !fs::create_directory(workshop, error)) return Error::CreateFile;
      if (const auto failure = download(stop)) return failure;

      const package::Unpacked unpacked = package::unpack(zip(), prepared(),
                                                         {.most_bytes = options.bounds.most_unpacked_bytes,
                                                          .most_entries = options.bounds.most_entries,
                                                          .stop = stop});
      if (unpacked == package::Unpacked::Invalid) return Error::Uncompress;
      if (unpacked == package::Unpacked::NotWritten) return Error::CreateFile;
      if (!package::carryOver(options.storage, prepared(), stop)) return Error::CreateFile;
      return std::nullopt;
    }

    std::optional<Error> download(const std::stop_token& stop) {
      std::ofstream file(zip(), std::ios::binary);
      std::int64_t received = 0;
      const http::Limits limits{.connect = options.connect_timeout,
                                .total = {},
                                .slowest = options.bounds.slowest,
                                .stall = options.bounds.stall,
                                .stop = stop};
      const bool whole =
          http::download(options.package_url, limits, [&](std::string_view piece, std::int64_t size) {
            received += std::ssize(piece);
            if (received > options.bounds.most_package_bytes) return false;
            if (size > 0) percent = static_cast<int>(std::min(received, size) * 100 / size);
            return file.write(piece.data(), std::ssize(piece)).good();
          });
      file.close();
      if (received > options.bounds.most_package_bytes) return Error::Uncompress;
      if (!file) return Error::CreateFile;
      if (!whole) return Error::Network;
      return std::nullopt;
    }

    const Options options;
    const std::string installed_version;
    const fs::path workshop;
    // The thread's results, which `finished` hands over.
    std::string version;
    std::optional<Error> outcome;
    std::atomic<int> percent = kNoProgress;
    std::atomic<bool> finished = false;
  };

  std::shared_ptr<Work> work_;
  std::jthread thread_;
};

Updater::Updater(Settings& settings, Options options, Reports reports)
    : settings_(settings), options_(std::move(options)), reports_(std::move(reports)) {
  if (!options_.storage.has_filename()) options_.storage = options_.storage.parent_path();
}

Updater::~Updater() = default;

void Updater::update() {
  if (job_) return;
  reported_percent_ = kNoProgress;
  job_ = std::make_unique<Job>(options_, settings_.getString(kVersionKey));
}

void Updater::poll() {
  if (!job_) return;
  const bool finished = job_->finished();  // Read first, so that the last percentage is not missed.
  const int percent = job_->percent();
  if (percent == reported_percent_ && !finished) return;

  const Reports reports = reports_;  // A report may destroy this updater.
  if (percent != reported_percent_) {
    reported_percent_ = percent;
    if (reports.progress) reports.progress(percent);
    return;
  }
  const std::optional<Error> error = job_->install(settings_);
  job_.reset();
  if (error && reports.error) reports.error(*error);
  if (!error && reports.success) reports.success();
}

}  // namespace engine
