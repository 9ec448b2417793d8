// The disk's side of an update: a zip package becomes a whole new folder, which then takes the old one's
// place.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <stop_token>

namespace engine::package {

enum class Unpacked {
  Whole,
  Invalid,     // damaged, too large, of too many entries, or with one that is a link or would land outside
  NotWritten,  // the disk refused, or the work was stopped
};

struct UnpackLimits {
  // All files together, counted as they are written, whatever sizes the archive declares. Every folder and
  // file, named or implied, costs at least a block of the file system, as it does on the disk.
  std::int64_t most_bytes = std::numeric_limits<std::int64_t>::max();
  // Checked before anything is written.
  std::int64_t most_entries = std::numeric_limits<std::int64_t>::max();
  std::stop_token stop;
};

// Makes the new folder `folder` of the package's files.
Unpacked unpack(const std::filesystem::path& zip, const std::filesystem::path& folder,
                const UnpackLimits& limits);

// Gives `folder` those files of `installed` that it has no newer copy of.
bool carryOver(const std::filesystem::path& installed, const std::filesystem::path& folder,
               const std::stop_token& stop);

// Swaps two folders, in one step where the file system can. On failure both stay as they were.
bool exchange(const std::filesystem::path& one, const std::filesystem::path& other);

}  // namespace engine::package
