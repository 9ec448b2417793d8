// A temporary folder that goes away with its owner.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace support {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "kingdoms-test-XXXXXX";
    // mkdtemp writes the chosen letters over the six X's, so it needs the string's own buffer. If
    // it fails, the constructor throws and no destructor runs on an unset path.
    if (!mkdtemp(name.data())) throw std::runtime_error("no temporary folder");
    path_ = name;
  }
  // Two owners of one path would each delete the folder, the first while the other still used it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  void write(std::string_view name, std::string_view bytes) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    // The stream closes at the end of this statement, so a read that follows finds all the bytes.
    // An existing file is replaced.
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }

  std::string read(std::string_view name) const {
    std::ifstream file(path_ / name, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(file), {}};
  }

  // The bytes of every file, by its name in the folder.
  std::map<std::string, std::string> contents() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) {
      const std::string name = entry.path().lexically_relative(path_);
      if (!entry.is_directory()) files[name] = read(name);
    }
    return files;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace support
