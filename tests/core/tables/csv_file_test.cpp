/*
 * Appends CSV text to an HCSVFile and reads cells back by row and column, both counted from zero.
 * A cell outside the table reads as empty.
 */
#include "core/tables/csv_file.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(CsvFile, SplitsALineIntoFields) {
  // A quote opens a quoted field only at the field's start; one never closed runs to the end. The
  // carriage return stays in the last field.
  const std::pair<const char*, std::vector<std::string_view>> cases[] = {
      {"a,b,", {"a", "b", ""}},       {", a ", {"", " a "}},
      {R"("x,y",z)", {"x,y", "z"}},   {R"("a""b","")", {"a\"b", ""}},
      {R"("ab"cd,e)", {"abcd", "e"}}, {R"(a"b,"open,end)", {"a\"b", "open,end"}},
      {"a,b\r\n", {"a", "b\r"}},
  };
  for (const auto& [line, expected] : cases) {
    HCSVFile table;
    table.append(line);
    std::vector<std::string_view> fields;
    for (int col = 0; col < table.columnCount(); ++col) fields.push_back(table.getData(0, col));
    EXPECT_EQ(fields, expected) << line;
  }
}

TEST(CsvFile, CountsNonEmptyLinesAndAppends) {
  using namespace std::string_view_literals;
  HCSVFile table;
  table.append("\na,b\n\n\nc\n\0lost"sv);
  // This view must outlive the next append, so growing the table may not move text already read.
  const std::string_view early = table.getData(0, 1);
  table.append("d,b\nc");
  EXPECT_EQ(table.rowCount(), 4);
  EXPECT_EQ(early, "b");
  EXPECT_EQ(table.getData(2, 0), "d");
  // Rows 1 and 3 both hold "c"; the first is returned.
  EXPECT_EQ(table.findColsData(0, "c"), 1);
  EXPECT_EQ(table.findColsData(1, "c"), -1);
  for (const auto& [row, col] : {std::pair{-1, 0}, {0, -1}, {1, 1}, {4, 0}})
    EXPECT_EQ(table.getData(row, col), "");
}

}  // namespace
}  // namespace core
