// Turns picture lines (see docs/resources.md) into jobs.
#pragma once

#include <filesystem>
#include <memory>

#include "bake/plan.h"

namespace bake {

class Templates;

class Pictures {
 public:
  // `icons` is the JSON file of the icon set.
  Pictures(const std::filesystem::path& content, const std::filesystem::path& icons);

  // One line, as in a list: "Button/queding.png 100x44 button 确定".
  void add(Plan& plan, const Line& line) const;

  // Every line of content/pictures/*.list.
  void addLists(Plan& plan) const;

 private:
  std::shared_ptr<const Templates> templates_;
};

}  // namespace bake
