// The six lairs, their chiefs, and what each step against them is called.
#pragma once

#include <string_view>

#include "core/rules/campaign.h"

namespace screens::conquest {

struct Lair {
  std::string_view picture;
  std::string_view place;
  std::string_view leader;
  std::string_view band_hero;
  std::string_view kid_boss;
  std::array<std::string_view, core::kStages> band_des;
};

extern const std::array<Lair, core::kLairs> kLairTable;

}  // namespace screens::conquest
