// The SVG templates of content/templates/, parsed. docs/resources.md describes their directives.
#pragma once

#include <set>

#include "bake/expression.h"
#include "bake/icon_set.h"
#include "bake/source.h"

namespace bake {

// A template's name, then its values and its box.
using Layer = std::vector<std::string>;

struct Step {
  enum class Kind { Markup, Let, Draw, If, For, Each };

  Kind kind = Kind::Markup;
  std::vector<std::string> words;  // Of markup: its text.
  std::vector<Step> body;
  std::vector<Step> otherwise;
};

struct Template {
  Values defaults;
  std::string main_value;  // The one that may be given without its name.
  std::vector<Step> steps;
  std::set<std::string> draws;
  std::string digest;
  bool covers = false;  // It draws the layers before it by itself, as {below}.
};

class Templates {
 public:
  Templates(const std::filesystem::path& folder, const std::filesystem::path& icons);

  // Throws for an unknown name.
  const Template& named(const std::string& name) const;

  // A palette name or "#rrggbb", moved `shade` percent towards warm white, or towards ink if negative.
  std::string colour(const std::string& name, double shade) const;

  // Covers the layers, the templates that they reach, the palette and the icons.
  std::string fingerprint(const std::vector<Layer>& layers) const;

  const IconSet& icons() const { return icons_; }

 private:
  void collect(const std::string& name, std::set<std::string>& reached) const;

  std::map<std::string, Template> templates_;
  Values palette_;
  IconSet icons_;
  std::string shared_digest_;
};

}  // namespace bake
