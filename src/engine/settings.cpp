#include "engine/settings.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// JSON strings must be UTF-8, so any other text is stored as an array of its bytes.
json encode(const std::string& text) {
  const std::string dumped = json(text).dump(-1, ' ', false, json::error_handler_t::replace);
  if (json::parse(dumped) == text) return text;
  return std::vector<unsigned char>(text.begin(), text.end());
}
json encode(int number) { return number; }
json encode(bool flag) { return flag; }

bool isBytes(const json& value) {
  return value.is_array() && std::all_of(value.begin(), value.end(), [](const json& byte) {
           return byte.is_number_unsigned() && byte <= 255;
         });
}

// The temporary copy that a save writes first is named `<file>.` and these six characters, which it fills in.
constexpr std::string_view kTemporary = "XXXXXX";

bool isTemporaryOf(const fs::path& file, const std::string& name) {
  const std::string prefix = file.filename().string() + '.';
  return name.size() == prefix.size() + kTemporary.size() && name.starts_with(prefix) &&
         std::all_of(name.begin() + std::ssize(prefix), name.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}

// The bytes reach the disk before the rename does, so a crash leaves the old file or the new one.
bool replaceFile(const fs::path& file, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  std::string temporary = file.string() + '.' + std::string(kTemporary);
  const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);  // readable by its owner alone
  if (descriptor < 0) return false;
  const bool written =
      write(descriptor, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(descriptor) == 0;
  if (close(descriptor) == 0 && written && std::rename(temporary.c_str(), file.c_str()) == 0) return true;
  fs::remove(temporary, error);
  return false;
}

}  // namespace

const std::int64_t Settings::kMostBytes = std::int64_t{KINGDOMS_MOST_SETTINGS_KB} << 10;

Settings::Settings(fs::path file, std::int64_t most_bytes) : file_(std::move(file)) {
  removeTemporaries();
  std::error_code error;
  const fs::file_status status = fs::status(file_, error);
  if (!fs::exists(status) || (fs::is_regular_file(status) && load(most_bytes))) return;
  // Anything else in its place (a folder, a device, a pipe) would be read or replaced never.
  values_.clear();
  const std::string aside = file_.string() + ".corrupt";
  fs::rename(file_, aside, error);
  if (error) {
    fs::remove_all(aside, error);
    fs::rename(file_, aside, error);
  }
  fmt::print(stderr, "The settings cannot be read, so the defaults are used; see {}\n", aside);
}

Settings::~Settings() { flush(); }

// Each holds a whole copy of the settings, the sealed password too.
void Settings::removeTemporaries() const {
  std::error_code error;
  const fs::path folder = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    if (isTemporaryOf(file_, entry->path().filename().string()) && entry->is_regular_file(ignored) &&
        !entry->is_symlink(ignored))
      fs::remove(entry->path(), ignored);
  }
}

// A larger file is not read at all: one past the bound is as much as tells.
bool Settings::load(std::int64_t most_bytes) {
  std::ifstream stream(file_, std::ios::binary);
  std::string text(static_cast<size_t>(most_bytes) + 1, '\0');
  stream.read(text.data(), std::ssize(text));
  if (stream.bad() || stream.gcount() > most_bytes) return false;
  text.resize(static_cast<size_t>(stream.gcount()));
  const json stored = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!stored.is_object()) return false;
  for (const auto& [key, value] : stored.items()) {
    if (value.is_boolean()) {
      values_[key] = value.get<bool>();
    } else if (value.is_number_integer() && value == value.get<int>()) {
      values_[key] = value.get<int>();
    } else if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (isBytes(value)) {
      const auto bytes = value.get<std::vector<unsigned char>>();
      values_[key] = std::string(bytes.begin(), bytes.end());
    } else {
      return false;
    }
  }
  return true;
}

template <class T>
T Settings::get(std::string_view key, T fallback) const {
  const auto found = values_.find(key);
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Settings::set(std::string_view key, Value value) {
  const auto [entry, added] = values_.try_emplace(std::string(key), value);
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  changed_ = true;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
  return get(key, std::string(fallback));
}
int Settings::getInt(std::string_view key, int fallback) const { return get(key, fallback); }
bool Settings::getBool(std::string_view key, bool fallback) const { return get(key, fallback); }

void Settings::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
void Settings::setInt(std::string_view key, int value) { set(key, value); }
void Settings::setBool(std::string_view key, bool value) { set(key, value); }

bool Settings::flush() {
  if (!changed_) return true;
  json stored = json::object();
  for (const auto& [key, value] : values_) {
    stored[key] = std::visit([](const auto& held) { return encode(held); }, value);
  }
  changed_ = !replaceFile(file_, stored.dump(2) + '\n');
  if (changed_) fmt::print(stderr, "The settings cannot be saved to {}\n", file_.string());
  return !changed_;
}

}  // namespace engine
