// Reading the files of content/, and errors that say where in them the fault lies.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct Place {
  std::string file;
  int line = 0;

  std::string str() const { return file + ":" + std::to_string(line); }
};

class Error : public std::runtime_error {
 public:
  Error(const Place& place, const std::string& message) : runtime_error(place.str() + ": " + message) {}
};

struct Line {
  Place place;
  std::string text;
};

std::string readFile(const std::filesystem::path& path);

// Creates the folders on the way. A reader sees the whole file or none of it.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

// Leaves out blank lines and those that begin with '#'. A line that ends in '\' goes on in the next.
std::vector<Line> readLines(const std::filesystem::path& path);

// The files of a folder that have this extension (".list"), sorted. A missing folder has none.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder, std::string_view extension);

// Splits at spaces, except between double quotes, which are dropped.
std::vector<std::string> splitWords(std::string_view text);

std::vector<std::string> split(std::string_view text, char separator);

// SHA-256, in hexadecimal.
std::string digest(std::string_view bytes);

}  // namespace bake
