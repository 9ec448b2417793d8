/*
 * Loads content files and cuts them into lines, words and parts, with each line keeping the place
 * where it began so that errors can name it. It also writes results to disk and computes digests
 * for fingerprints.
 */
#include "bake/source.h"

#include <fmt/format.h>
#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // The thread's id keeps two writers of one path from sharing a partial file. It lies in the same
  // folder, so the rename stays within one file system and swaps the file in a single step.
  const fs::path partial = fmt::format("{}.{}.partial", path.string(), gettid());
  std::ofstream out(partial, std::ios::binary);
  out << bytes;
  out.close();
  // Checked after closing, as buffered bytes may fail only when they are flushed.
  if (!out) throw std::runtime_error("cannot write " + path.string());
  fs::rename(partial, path);
}

std::vector<Line> readLines(const fs::path& path) {
  std::vector<Line> lines;
  bool continued = false;
  int number = 0;
  for (std::string text : split(readFile(path), '\n')) {
    ++number;
    // On a blank line nothing is found, npos + 1 wraps to 0, and the whole text is erased.
    text.erase(text.find_last_not_of(" \t\r") + 1);
    text.erase(0, text.find_first_not_of(" \t"));
    // Skipped lines leave `continued` as it was, so a comment can stand in the middle of a
    // continued line.
    if (text.empty() || text.front() == '#') continue;
    if (!continued) lines.push_back({{path.string(), number}, ""});
    continued = text.back() == '\\';
    // The backslash becomes a space, which keeps the last word of this line apart from the first
    // of the next.
    if (continued) text.back() = ' ';
    lines.back().text += text;
  }
  return lines;
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // The iterator's order is unspecified; sorting makes it the same everywhere.
  std::ranges::sort(files);
  return files;
}

std::vector<std::string> splitWords(std::string_view text) {
  std::vector<std::string> words;
  bool quoted = false;
  bool in_word = false;
  for (const char c : text) {
    if (!quoted && g_ascii_isspace(c)) {
      in_word = false;
      continue;
    }
    // A quote opens a word even if nothing follows in it, so "" gives an empty word. Quotes can
    // also sit inside a word: a"b c"d is the single word ab cd.
    if (!in_word) words.emplace_back();
    in_word = true;
    if (c == '"') {
      quoted = !quoted;
    } else {
      words.back() += c;
    }
  }
  return words;
}

std::vector<std::string> split(std::string_view text, char separator) {
  // Empty parts are kept, and empty text gives one empty part: "a,,c" has three.
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

std::string digest(std::string_view bytes) {
  const std::unique_ptr<gchar, decltype(&g_free)> hex(
      g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()),
                                  bytes.size()),
      g_free);
  return hex.get();
}

}  // namespace bake
