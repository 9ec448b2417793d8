/*
 * Turns names into paths by trying each known folder in turn, and reads whole files. A file that
 * is missing or cannot be read gives an empty result. `find` checks a name before joining it to a
 * folder; `read` makes no such check on its path.
 */
#include "engine/files.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

Files::Files(fs::path packaged, fs::path writable)
    : folders_{std::move(packaged)}, writable_(std::move(writable)) {}

fs::path Files::besideProgram() {
  // The loader knows the file of a shared library; to it the main program has no name.
  static const char kInThisFile = 0;
  Dl_info symbol;
  void* found = nullptr;
  dladdr1(&kInThisFile, &symbol, &found, RTLD_DL_LINKMAP);
  const char* library = found ? static_cast<link_map*>(found)->l_name : "";
  std::error_code error;
  // Two levels up from the file itself: `/opt/game/bin/game` gives `/opt/game/resources`.
  return fs::canonical(*library ? library : "/proc/self/exe", error).parent_path().parent_path() /
         "resources";
}

void Files::addFolder(fs::path folder) {
  if (std::ranges::find(folders_, folder) == folders_.end()) folders_.push_back(std::move(folder));
}

std::vector<fs::path> Files::find(std::string_view name) const {
  std::vector<fs::path> found;
  if (!staysInside(name)) return found;
  for (const fs::path& folder : folders_) {
    std::error_code error;
    if (fs::is_regular_file(folder / name, error)) found.push_back(folder / name);
  }
  if (updated_first_.contains(name)) std::ranges::reverse(found);
  return found;
}

std::optional<std::string> Files::read(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  ++opened_;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // A file that has shrunk since its size was taken fails here; an empty one gives an empty
  // string, not null.
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

bool staysInside(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  const fs::path path(name);
  // Whole parts of the path are compared, so `a..b` passes and `a/../b` does not.
  return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace engine
