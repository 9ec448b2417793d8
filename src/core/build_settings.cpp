/*
 * Keeps one set of build settings for the whole process, which readers see by const reference and
 * configure can replace a single time.
 */
#include "core/build_settings.h"

#include <fmt/core.h>

#include <utility>

namespace core {
namespace {

BuildSettings& current() {
  static BuildSettings settings;
  return settings;
}

}  // namespace

std::string BuildSettings::pageUrl(std::string_view path) const {
  return fmt::format("http://{}:{}{}", host, httpPort, path);
}

const BuildSettings& buildSettings() { return current(); }

bool configure(BuildSettings settings) {
  static bool configured = false;
  // exchange sets the flag and gives its old value, so only the first call gets past this line.
  if (std::exchange(configured, true)) return false;
  current() = std::move(settings);
  return true;
}

}  // namespace core
