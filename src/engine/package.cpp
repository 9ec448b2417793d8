#include "engine/package.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string_view>

#include "engine/files.h"

namespace engine::package {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBufferBytes = 64 * 1024;
constexpr int kUnixModeShift = 16;  // where an entry's attributes keep its Unix mode

bool isFileOrFolder(zip_t* archive, zip_uint64_t index) {
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, nullptr, &attributes) != 0) return false;
  const zip_uint32_t type = (attributes >> kUnixModeShift) & S_IFMT;
  return type == 0 || type == S_IFREG || type == S_IFDIR;
}

// What the bound on the package's files leaves, which shrinks by what is written.
struct Room {
  std::int64_t left;
  std::int64_t block;  // the least that a file or a folder takes on the disk

  // False once the bound is passed.
  bool take(std::int64_t bytes) { return (left -= bytes) >= 0; }
};

std::int64_t blockOf(const fs::path& folder) {
  struct statvfs disk {};
  if (statvfs(folder.c_str(), &disk) != 0) return 1;
  return std::max<std::int64_t>(disk.f_frsize ? disk.f_frsize : disk.f_bsize, 1);
}

// Reading an entry to its end is what verifies its checksum.
Unpacked unpackFile(zip_t* archive, zip_uint64_t index, const fs::path& path, const std::stop_token& stop,
                    Room& room) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0),
                                                                 zip_fclose);
  if (!entry) return Unpacked::Invalid;
  const auto close = [](std::FILE* file) { std::fclose(file); };
  const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(path.c_str(), "wbe"));
  if (!file) return Unpacked::NotWritten;

  std::array<char, kBufferBytes> buffer;
  std::int64_t written = 0;
  while (const zip_int64_t count = zip_fread(entry.get(), buffer.data(), buffer.size())) {
    if (count < 0 || !room.take(count)) return Unpacked::Invalid;
    if (stop.stop_requested() || std::fwrite(buffer.data(), count, 1, file.get()) != 1)
      return Unpacked::NotWritten;
    written += count;
  }
  if (written < room.block && !room.take(room.block - written)) return Unpacked::Invalid;
  // The files must be on the disk before the version that vouches for them is.
  const bool stored = std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
  return stored ? Unpacked::Whole : Unpacked::NotWritten;
}

Unpacked unpackEntry(zip_t* archive, zip_uint64_t index, const fs::path& folder, const std::stop_token& stop,
                     Room& room) {
  const char* name = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
  if (!name || !staysInside(name) || !isFileOrFolder(archive, index)) return Unpacked::Invalid;
  const fs::path path = folder / name;
  // Each folder on the way, and a folder entry itself, is counted once for each entry that names it: more
  // than the disk takes for a real package, but never less.
  for (const fs::path& part : fs::path(name).parent_path()) {
    if (!part.empty() && !room.take(room.block)) return Unpacked::Invalid;
  }
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error || stop.stop_requested()) return Unpacked::NotWritten;
  return path.has_filename() ? unpackFile(archive, index, path, stop, room) : Unpacked::Whole;
}

// A hard link costs neither time nor room, but not every file system has them.
bool linkOrCopy(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::create_hard_link(from, to, error);
  if (error) fs::copy(from, to, fs::copy_options::copy_symlinks, error);
  return !error;
}

bool move(const fs::path& from, const fs::path& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

}  // namespace

Unpacked unpack(const fs::path& zip, const fs::path& folder, const UnpackLimits& limits) {
  const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(zip.c_str(), ZIP_RDONLY, nullptr),
                                                               zip_discard);
  if (!archive) return Unpacked::Invalid;
  const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
  if (entries > limits.most_entries) return Unpacked::Invalid;
  std::error_code error;
  if (!fs::create_directory(folder, error)) return Unpacked::NotWritten;
  Room room{.left = limits.most_bytes, .block = blockOf(folder)};
  for (zip_int64_t index = 0; index < entries; ++index) {
    const Unpacked result = unpackEntry(archive.get(), index, folder, limits.stop, room);
    if (result != Unpacked::Whole) return result;
  }
  return Unpacked::Whole;
}

bool carryOver(const fs::path& installed, const fs::path& folder, const std::stop_token& stop) {
  std::error_code error;
  for (fs::directory_iterator old(installed, error), end; !error && old != end; old.increment(error)) {
    if (stop.stop_requested()) return false;
    const fs::path target = folder / old->path().filename();
    std::error_code absent;
    const fs::file_status newer = fs::symlink_status(target, absent);
    if (!fs::is_directory(old->symlink_status(absent))) {
      if (!fs::exists(newer) && !linkOrCopy(old->path(), target)) return false;
    } else if (!fs::is_regular_file(newer)) {
      fs::create_directory(target, error);
      if (error || !carryOver(old->path(), target, stop)) return false;
    }
  }
  return !error;
}

bool exchange(const fs::path& one, const fs::path& other) {
  if (renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE) == 0) return true;
  const fs::path aside = one.string() + ".aside";
  if (!move(one, aside)) return false;
  if (move(other, one)) {
    if (move(aside, other)) return true;
    move(one, other);
  }
  move(aside, one);
  return false;
}

}  // namespace engine::package
