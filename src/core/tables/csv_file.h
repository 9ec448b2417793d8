// A comma-separated table, held in memory as rows of text cells. Cells are bytes, never trimmed: a file
// with Windows line ends keeps '\r' in the last cell of each row.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Files;
}

namespace core {

class HCSVFile {
 public:
  // Any of the characters of `separators` ends a field.
  explicit HCSVFile(std::string separators = ",") : fieldsep(std::move(separators)) {}

  static HCSVFile& GetCSV();   // the client's herodata.csv
  static HCSVFile& GetCSV2();  // the client's heroskill.csv

  // Appends the rows of a file, found on the search path unless `name` is absolute.
  bool openFile(engine::Files& files, std::string_view name);

  // Appends a row for each non-empty line, up to the first NUL.
  void append(std::string_view text);

  // Empty where the table has no such cell. Valid as long as the table.
  std::string_view getData(int row, int col) const;

  // The first row whose cell in that column is exactly `text`, or -1.
  int findColsData(int col, std::string_view text) const;

  int rowCount() const { return static_cast<int>(rows.size()); }
  int columnCount() const { return maxcols; }

 private:
  std::vector<std::string> split(std::string_view line) const;
  size_t advplain(std::string_view line, std::string& field, size_t start) const;
  size_t advquoted(std::string_view line, std::string& field, size_t start) const;

  std::vector<std::vector<std::string>> rows;
  std::string fieldsep;
  int maxcols = 0;
};

}  // namespace core
