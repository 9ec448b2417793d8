// Where resources and the player's own files are.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
 public:
  Files(std::filesystem::path packaged, std::filesystem::path writable);

  // The `resources` folder beside the folder of the running program, or of the library that holds this code.
  static std::filesystem::path besideProgram();

  const std::filesystem::path& packaged() const { return folders_.front(); }
  const std::filesystem::path& writable() const { return writable_; }

  // A further folder to look in, after those that are known already.
  void addFolder(std::filesystem::path folder);

  // For this one name the folders are searched last to first, so that an update can replace what is packaged.
  void preferUpdated(std::string_view name) { updated_first_.emplace(name); }

  // The files called `name`, in search order. A name that would leave its folder finds nothing.
  std::vector<std::filesystem::path> find(std::string_view name) const;

  // A whole file, by its path.
  std::optional<std::string> read(const std::filesystem::path& path);

  // How many files have been read so far.
  int opened() const { return opened_; }

 private:
  std::vector<std::filesystem::path> folders_;
  std::filesystem::path writable_;
  std::set<std::string, std::less<>> updated_first_;
  int opened_ = 0;
};

// Whether `name` is relative and stays inside the folder that it is joined to.
bool staysInside(std::string_view name);

}  // namespace engine
