// The installed icon set: silhouettes by name.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace bake {

class IconSet {
 public:
  // The file is read on first use.
  explicit IconSet(std::filesystem::path file) : file_(std::move(file)) {}

  // Unpainted SVG, centred in the box. Throws for an unknown name, and for one that reads as modern or
  // European.
  std::string outlineOf(const std::string& name, double width, double height) const;

  std::vector<std::string> search(const std::string& word) const;

  // Changes when another set is installed.
  std::string fingerprint() const;

 private:
  const std::map<std::string, std::string>& bodies() const;

  std::filesystem::path file_;
  mutable std::mutex loading_;
  mutable std::map<std::string, std::string> bodies_;
};

}  // namespace bake
