#include "engine/updater.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/http.h"
#include "engine/package.h"
#include "engine/settings.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kMegabyte = 1 << 20;
std::atomic<int> running_jobs = 0;

fs::path workshopOf(const fs::path& storage) { return storage.string() + ".update"; }

}  // namespace

const std::int64_t Updater::kMostPackageBytes = KINGDOMS_MOST_PACKAGE_MB * kMegabyte;
const std::int64_t Updater::kMostUnpackedBytes = KINGDOMS_MOST_UNPACKED_MB * kMegabyte;
const std::int64_t Updater::kMostEntries = KINGDOMS_MOST_PACKAGE_ENTRIES;

Updater::Bounds& Updater::bounds() {
  static Bounds shipped;
  return shipped;
}

bool Updater::anyRunning() { return running_jobs > 0; }

void Updater::removeLeftovers(const fs::path& storage) {
  if (anyRunning()) return;
  std::error_code error;
  fs::remove_all(workshopOf(storage.has_filename() ? storage : storage.parent_path()), error);
}

// One attempt. Its thread prepares the new storage folder beside the old one, and changes nothing else;
// the frame thread then installs it together with its version. So a job can be dropped at any moment.
class Updater::Job {
 public:
  Job(Options options, std::string installed_version)
      : options_(std::move(options)),
        installed_version_(std::move(installed_version)),
        workshop_(workshopOf(options_.storage)),
        thread_([this](const std::stop_token& stop) {
          error_ = prepare(stop);
          finished_ = true;
          --running_jobs;
        }) {
    ++running_jobs;
  }

  ~Job() {
    thread_.request_stop();
    thread_.join();
    clearWorkshop();
  }

  int percent() const { return percent_; }
  bool finished() const { return finished_; }

  // For a finished job.
  std::optional<Error> install(Settings& settings) {
    if (error_) return error_;
    if (!package::exchange(prepared(), options_.storage)) return Error::CreateFile;
    settings.setString(kVersionKey, version_);
    if (settings.flush()) return std::nullopt;
    settings.setString(kVersionKey, installed_version_);
    package::exchange(prepared(), options_.storage);
    return Error::CreateFile;
  }

 private:
  fs::path zip() const { return workshop_ / "package.zip"; }
  fs::path prepared() const { return workshop_ / "files"; }

  void clearWorkshop() {
    std::error_code error;
    fs::remove_all(workshop_, error);
  }

  std::optional<Error> prepare(const std::stop_token& stop) {
    const auto version = http::get(options_.version_url, {.connect = options_.connect_timeout, .stop = stop});
    if (!version) return Error::Network;
    if (*version == installed_version_) return Error::NoNewVersion;
    version_ = *version;

    clearWorkshop();  // A run that was killed may have left one.
    std::error_code error;
    fs::create_directories(options_.storage, error);
    if (error || !fs::create_directory(workshop_, error)) return Error::CreateFile;
    if (const auto failure = download(stop)) return failure;

    const package::Unpacked unpacked = package::unpack(zip(), prepared(),
                                                       {.most_bytes = options_.bounds.most_unpacked_bytes,
                                                        .most_entries = options_.bounds.most_entries,
                                                        .stop = stop});
    if (unpacked == package::Unpacked::Invalid) return Error::Uncompress;
    if (unpacked == package::Unpacked::NotWritten) return Error::CreateFile;
    if (!package::carryOver(options_.storage, prepared(), stop)) return Error::CreateFile;
    return std::nullopt;
  }

  std::optional<Error> download(const std::stop_token& stop) {
    std::ofstream file(zip(), std::ios::binary);
    std::int64_t received = 0;
    const http::Limits limits{.connect = options_.connect_timeout,
                              .total = {},
                              .slowest = options_.bounds.slowest,
                              .stall = options_.bounds.stall,
                              .stop = stop};
    const bool whole =
        http::download(options_.package_url, limits, [&](std::string_view piece, std::int64_t size) {
          received += std::ssize(piece);
          if (received > options_.bounds.most_package_bytes) return false;
          if (size > 0) percent_ = static_cast<int>(std::min(received, size) * 100 / size);
          return file.write(piece.data(), std::ssize(piece)).good();
        });
    file.close();
    if (received > options_.bounds.most_package_bytes) return Error::Uncompress;
    if (!file) return Error::CreateFile;
    if (!whole) return Error::Network;
    return std::nullopt;
  }

  const Options options_;
  const std::string installed_version_;
  const fs::path workshop_;
  // The thread's results, which `finished_` hands over.
  std::string version_;
  std::optional<Error> error_;
  std::atomic<int> percent_ = kNoProgress;
  std::atomic<bool> finished_ = false;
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
