// The few values that outlive a run, kept in one JSON file. For the frame thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Settings {
 public:
  // The build's bound on the file. A real one holds a few kilobytes.
  static const std::int64_t kMostBytes;

  // A corrupt file, one larger than `most_bytes`, or anything but a regular file, is renamed to
  // `<file>.corrupt`, and every key then gives its fallback. The temporary copies that a save which was
  // killed left beside it are removed.
  explicit Settings(std::filesystem::path file, std::int64_t most_bytes = kMostBytes);
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;
  ~Settings();

  // A key that is absent, or that holds another type, gives the fallback. Strings may hold any bytes.
  std::string getString(std::string_view key, std::string_view fallback = "") const;
  int getInt(std::string_view key, int fallback = 0) const;
  bool getBool(std::string_view key, bool fallback = false) const;

  void setString(std::string_view key, std::string_view value);
  void setInt(std::string_view key, int value);
  void setBool(std::string_view key, bool value);

  // Replaces the file atomically if anything changed. On failure the old file stays, and the next flush
  // tries again.
  bool flush();

 private:
  using Value = std::variant<bool, int, std::string>;

  bool load(std::int64_t most_bytes);
  void removeTemporaries() const;
  template <class T>
  T get(std::string_view key, T fallback) const;
  void set(std::string_view key, Value value);

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
};

}  // namespace engine
