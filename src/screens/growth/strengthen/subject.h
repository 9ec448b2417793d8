// All that differs between strengthening a general and strengthening a piece of equipment.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/geometry.h"

namespace screens::growth {

struct Material {
  std::string_view name;
  std::string_view picture;
  const int* held;
};

struct Subject {
  bool equipment;
  std::string_view title;
  std::string_view type_buttons;
  int bar_y;  // of the material bar's face
  std::string_view loyalty_marker;
  std::string_view loyalty_word;
  std::string_view tempering;  // the movement that plays over the loyalty
  engine::Point tempering_at;
  std::string_view stone_word;
  const int* stones;
  std::array<Material, 2> experience_items;
  std::array<Material, 4> loyalty_items;
};

// Whatever is not equipment is taken for a general.
const Subject& subjectOf(int32_t id);

}  // namespace screens::growth
