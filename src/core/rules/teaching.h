// What the teaching hands to a new lord.
#pragma once

#include <array>
#include <cstdint>

namespace core {

// By faction, from 0.
constexpr std::array<int32_t, 4> kTeachingGenerals{21110040, 22110040, 23110070, 24110030};
constexpr int32_t kTeachingWeapon = 11110030;
constexpr int kTeachingHarvest = 20000;
constexpr int kTeachingPost = 1702;

}  // namespace core
