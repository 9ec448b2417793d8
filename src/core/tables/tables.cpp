#include "core/tables/tables.h"

#include <span>

#include "core/checked.h"
#include "core/text/numbers.h"
#include "engine/files.h"

namespace core {
namespace {

constexpr int kFirstNumberRow = 129;
constexpr int kRowBaseColumn = kStatColumns;

bool openNewest(HCSVFile& table, engine::Files& files, std::string_view name) {
  std::error_code error;
  const auto downloaded = std::filesystem::absolute(files.writable() / "KTmaster" / name, error);
  return table.openFile(files, downloaded.string()) || table.openFile(files, name);
}

void readColumn(const HCSVFile& table, int column, std::span<int> numbers) {
  for (int row = kFirstNumberRow; int& number : numbers) number = leadingNumber(table.getData(row++, column));
}

}  // namespace

bool Tables::open(engine::Files& files) {
  const bool hasData = openNewest(herodata, files, "herodata.csv");
  const bool hasSkills = openNewest(heroskill, files, "heroskill.csv");
  return hasData && hasSkills;
}

void Tables::readNumbers(int column) {
  if (inRange(stats, column)) readColumn(heroskill, column, stats[column]);
  if (column == 0) readColumn(heroskill, kRowBaseColumn, RNum);
}

bool Tables::load(engine::Files& files) {
  const bool opened = open(files);
  for (int column = 0; column < kStatColumns; ++column) readNumbers(column);
  return opened;
}

}  // namespace core
