/*
 * Cuts text into rows and cells, writes the unquoted cells into one block per appended text, and
 * keeps only where each cell ends. Reading a cell is then a lookup of two offsets, with no search
 * and no copy. A row is entered before its line is split, because its start and first cell are the
 * sizes of the block and of `ends` at that moment.
 */
#include "core/tables/csv_file.h"

#include <algorithm>

#include "core/checked.h"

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

void HCSVFile::append(std::string_view text) {
  text = text.substr(0, std::min({text.find('\0'), text.size(), size_t{UINT32_MAX}}));
  // A deque leaves its earlier strings in place when it grows, so views handed out before stay
  // valid.
  std::string& block = blocks.emplace_back();
  block.reserve(text.size());  // Unquoting only shortens, so the cells never make it move.
  for (const std::string_view line : StringSplit(text, '\n')) {
    rows.push_back({.block = static_cast<std::uint32_t>(blocks.size() - 1),
                    .start = static_cast<std::uint32_t>(block.size()),
                    .first_cell = static_cast<std::uint32_t>(ends.size())});
    split(line, block);
    maxcols = std::max(maxcols, cellCount(rowCount() - 1));
  }
}

int HCSVFile::cellCount(int row) const {
  const size_t next = row + 1 < rowCount() ? rows[row + 1].first_cell : ends.size();
  return static_cast<int>(next - rows[row].first_cell);
}

std::string_view HCSVFile::getData(int row, int col) const {
  if (!inRange(rows, row) || col < 0 || col >= cellCount(row)) return "";
  const Row& cells = rows[row];
  // For the lines ab,c and d the block is abcd and the ends are 2, 3, 4, so cell (0, 1) is the
  // byte from 2 to 3. A first cell needs the row's own start, as the end before it may count in
  // another block.
  const size_t begin = col == 0 ? cells.start : ends[cells.first_cell + col - 1];
  return std::string_view(blocks[cells.block]).substr(begin, ends[cells.first_cell + col] - begin);
}

int HCSVFile::findColsData(int col, std::string_view text) const {
  // An empty `text` also matches a row that lacks the column.
  for (int row = 0; row < rowCount(); ++row) {
    if (getData(row, col) == text) return row;
  }
  return -1;
}

void HCSVFile::split(std::string_view line, std::string& block) {
  // The <= gives a line that ends with a separator its last, empty cell: "a," has two.
  for (size_t start = 0; start <= line.size();) {
    const bool quoted = start < line.size() && line[start] == kQuote;
    start = 1 + (quoted ? advquoted(line, block, start + 1) : advplain(line, block, start));
    ends.push_back(static_cast<std::uint32_t>(block.size()));
  }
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
    // Separators are plain text between quotes. Lines are cut first, so a quote left open ends
    // with its line.
    field += line[i];
  }
  return line.size();
}

}  // namespace core
