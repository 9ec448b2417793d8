// A comma-separated table, held in memory as rows of text cells. Cells are bytes, never trimmed: a file
// with Windows line ends keeps '\r' in the last cell of each row.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

class HCSVFile {
 public:
  // Any of the characters of `separators` ends a field.
  explicit HCSVFile(std::string separators = ",") : fieldsep(std::move(separators)) {}

  static HCSVFile& GetCSV();   // the client's herodata.csv
  static HCSVFile& GetCSV2();  // the client's heroskill.csv

  // Appends a row for each non-empty line, up to the first NUL.
  void append(std::string_view text);

  // Empty where the table has no such cell. Valid as long as the table.
  std::string_view getData(int row, int col) const;

  // The first row whose cell in that column is exactly `text`, or -1.
  int findColsData(int col, std::string_view text) const;

  int rowCount() const { return static_cast<int>(rows.size()); }
  int columnCount() const { return maxcols; }

 private:
  // The cells of each appended text lie end to end in a block of its own, which is never moved or grown
  // past what it was given at first, so that a cell stays where it is. A cell costs its bytes and its end.
  struct Row {
    std::uint32_t block;
    std::uint32_t start;       // where its first cell begins in the block
    std::uint32_t first_cell;  // in `ends`
  };

  int cellCount(int row) const;
  void split(std::string_view line, std::string& block);
  size_t advplain(std::string_view line, std::string& field, size_t start) const;
  size_t advquoted(std::string_view line, std::string& field, size_t start) const;

  std::deque<std::string> blocks;
  std::vector<Row> rows;
  std::vector<std::uint32_t> ends;  // of each cell, in its row's block
  std::string fieldsep;
  int maxcols = 0;
};

}  // namespace core
