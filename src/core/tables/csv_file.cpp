#include "core/tables/csv_file.h"

#include <algorithm>

#include "core/checked.h"
#include "engine/files.h"

namespace core {
namespace {

constexpr char kQuote = '"';

// The non-empty pieces between delimiters.
std::vector<std::string_view> StringSplit(std::string_view text, char delimiter) {
  std::vector<std::string_view> pieces;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find(delimiter, start), text.size());
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

}  // namespace

bool HCSVFile::openFile(engine::Files& files, std::string_view name) {
  const std::filesystem::path given(name);
  for (const auto& path : given.is_absolute() ? std::vector{given} : files.find(name)) {
    if (const auto text = files.read(path)) {
      append(*text);
      return true;
    }
  }
  return false;
}

void HCSVFile::append(std::string_view text) {
  for (const std::string_view line : StringSplit(text.substr(0, text.find('\0')), '\n')) {
    rows.push_back(split(line));
    maxcols = std::max(maxcols, static_cast<int>(rows.back().size()));
  }
}

std::string_view HCSVFile::getData(int row, int col) const {
  if (!inRange(rows, row) || !inRange(rows[row], col)) return "";
  return rows[row][col];
}

int HCSVFile::findColsData(int col, std::string_view text) const {
  for (int row = 0; row < rowCount(); ++row) {
    if (getData(row, col) == text) return row;
  }
  return -1;
}

std::vector<std::string> HCSVFile::split(std::string_view line) const {
  std::vector<std::string> fields;
  for (size_t start = 0; start <= line.size();) {
    std::string& field = fields.emplace_back();
    const bool quoted = start < line.size() && line[start] == kQuote;
    start = 1 + (quoted ? advquoted(line, field, start + 1) : advplain(line, field, start));
  }
  return fields;
}

// Both add to the field, and give the position of the separator that ends it, or the line's length.
size_t HCSVFile::advplain(std::string_view line, std::string& field, size_t start) const {
  const size_t end = std::min(line.find_first_of(fieldsep, start), line.size());
  field += line.substr(start, end - start);
  return end;
}

size_t HCSVFile::advquoted(std::string_view line, std::string& field, size_t start) const {
  for (size_t i = start; i < line.size(); ++i) {
    if (line[i] == kQuote) {
      ++i;  // The second of a pair stands for itself; anything else follows the closing quote.
      if (i == line.size() || line[i] != kQuote) return advplain(line, field, i);
    }
    field += line[i];
  }
  return line.size();
}

}  // namespace core
