/*
 * Looks up icon bodies in a JSON file and wraps them in a group that scales and centres them.
 * Lookups and searches go through bodies(), which parses the file once and keeps the result for
 * the life of the object. The fingerprint reads the file itself and leaves that result alone.
 */
#include "bake/icon_set.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <string_view>
#include <utility>

#include "bake/source.h"

namespace bake {

// The lock covers the filling. Callers read through the reference after it is released, which
// relies on the map staying unchanged once filled.
const std::map<std::string, std::string>& IconSet::bodies() const {
  const std::scoped_lock lock(loading_);
  if (!bodies_.empty()) return bodies_;
  constexpr std::string_view kPaint = R"(fill="currentColor")";
  const auto set = nlohmann::json::parse(readFile(file_));
  for (const auto& [name, icon] : set.at("icons").items()) {
    std::string body = icon.at("body");
    // A fill on the shape itself would win over one inherited from the group around it. After an
    // erasure the search resumes at the same place, where the following text has moved up.
    for (size_t at = 0; (at = body.find(kPaint, at)) != std::string::npos;) body.erase(at, kPaint.size());
    bodies_[name] = std::move(body);
  }
  return bodies_;
}

namespace {

// Icons of the set that read as modern or European, with the mark of our own that stands for the same thing.
constexpr std::pair<std::string_view, std::string_view> kForeign[] = {
    {"manacles", "cangue"},
    {"death-skull", "caltrop"},
    {"upgrade", "leaping-carp"},
    {"footprint", "straw-sandal"},
    {"check-mark", "brush-ring"},
    {"stairs", "temple-gate"},
    {"rolling-dices", "lot-sticks"},
    {"perspective-dice-six-faces-random", "gourd"},
    {"fire-gem", "ding"},
    {"teleport", "leaping-carp"},
    {"padlock", "ruyi-lock"},
    {"sonic-boom", "war-drum"},
    {"tornado", "auspicious-cloud"},
    {"lightning-storm", "thunder-fret"},
    {"layered-armor", "han-shield"},
    {"sword-array", "twin-jian"},
};

}  // namespace

std::string IconSet::outlineOf(const std::string& name, double width, double height) const {
  constexpr double kGrid = 512;
  for (const auto& [foreign, ours] : kForeign) {
    if (name == foreign) {
      throw std::runtime_error(fmt::format("the icon '{}' is foreign to the period: draw '{}'", name, ours));
    }
  }
  const auto body = bodies().find(name);
  if (body == bodies_.end()) throw std::runtime_error("unknown icon '" + name + "'");
  // The shorter side decides: a 96x64 box gives a side of 64, a shift of 16 across and a scale of
  // 0.125, at which the stroke is 4.25 pixels wide.
  const double side = std::min(width, height);
  return fmt::format(
      R"svg(<g transform="translate({:.2f} {:.2f}) scale({:.5f})" stroke-width="34">{}</g>)svg",
      (width - side) / 2, (height - side) / 2, side / kGrid, body->second);
}

std::vector<std::string> IconSet::search(const std::string& word) const {
  std::vector<std::string> names;
  for (const auto& [name, body] : bodies()) {
    if (name.find(word) != std::string::npos) names.push_back(name);
  }
  return names;
}

std::string IconSet::fingerprint() const {
  return std::filesystem::exists(file_) ? digest(readFile(file_)) : "";
}

}  // namespace bake
