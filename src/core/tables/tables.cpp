#include "core/tables/tables.h"

#include <span>

#include "core/checked.h"
#include "core/text/numbers.h"
#include "engine/files.h"

namespace core {
namespace {

namespace fs = std::filesystem;

constexpr int kFirstNumberRow = 129;
constexpr int kRowBaseColumn = kStatColumns;
constexpr std::string_view kNames[] = {"herodata.csv", "heroskill.csv"};

// A table has rows, and no NUL, at which its rows would end. A line is read within one step, so a line
// longer than a slice is refused too; the longest line of the packaged tables is about a kilobyte.
bool isTable(std::string_view text) {
  if (text.find('\0') != text.npos || text.find_first_not_of('\n') == text.npos) return false;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    if (end - start > TablesLoad::kSliceBytes) return false;
    start = end + 1;
  }
  return true;
}

// The downloaded copy, if it is sound. One that is not is set aside, so that no later start reads it.
std::optional<std::string> readDownloaded(engine::Files& files, std::string_view name) {
  const fs::path path = files.writable() / "KTmaster" / name;
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::optional<std::string> text;
  if (size <= TablesLoad::kMostDownloadedBytes) text = files.read(path);
  if (text && isTable(*text)) return text;
  fs::rename(path, fs::path(path) += ".refused", error);
  return std::nullopt;
}

std::optional<std::string> readPackaged(engine::Files& files, std::string_view name) {
  for (const fs::path& path : files.find(name)) {
    if (auto text = files.read(path)) return text;
  }
  return std::nullopt;
}

void readColumn(const HCSVFile& table, int column, std::span<int> numbers) {
  for (int row = kFirstNumberRow; int& number : numbers) number = leadingNumber(table.getData(row++, column));
}

}  // namespace

TablesLoad::TablesLoad(Tables& tables, engine::Files& files) : tables_(tables), files_(files) {}

bool TablesLoad::startNext() {
  while (++table_ < std::ssize(kNames)) {
    std::optional<std::string> text = readDownloaded(files_, kNames[table_]);
    if (!text) text = readPackaged(files_, kNames[table_]);
    if (text) {
      text_ = std::move(*text);
      text_.resize(std::min(text_.find('\0'), text_.size()));
      parsed_ = 0;
      return true;
    }
    opened_ = false;
  }
  return false;
}

bool TablesLoad::advance() {
  if (parsed_ >= text_.size() && !startNext()) return true;
  // A slice ends with a line, so that the rows are those of the whole text.
  const size_t end = std::min(text_.find('\n', std::min(parsed_ + kSliceBytes, text_.size())), text_.size());
  HCSVFile& table = table_ == 0 ? tables_.herodata : tables_.heroskill;
  table.append(std::string_view(text_).substr(parsed_, end - parsed_));
  parsed_ = end;
  if (parsed_ >= text_.size()) text_ = {};
  return false;
}

bool Tables::open(engine::Files& files) {
  TablesLoad load(*this, files);
  while (!load.advance()) {
  }
  return load.opened();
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
