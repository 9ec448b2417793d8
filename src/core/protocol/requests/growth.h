// The requests of strengthening, the handbook, the official posts, the skills and composing.
#pragma once

#include <array>
#include <cstdint>

#include "core/protocol/wire.h"

namespace request {

// Answered by 30.
struct GeneralToStrengthen {
  static constexpr int32_t kCode = 29;
  int32_t general = 0;
  void fields(auto& wire) { wire(general); }
};

// Answered by 32.
struct RaiseGeneralLevel {
  static constexpr int32_t kCode = 31;
  int32_t general = 0;
  int32_t smallItems = 0;
  int32_t largeItems = 0;
  void fields(auto& wire) { wire(general, smallItems, largeItems); }
};

// Answered by 34.
struct RaiseLoyalty {
  static constexpr int32_t kCode = 33;
  int32_t general = 0;
  std::array<int32_t, 4> items{};  // how many of +2, +5, +10 and +20
  void fields(auto& wire) { wire(general, items); }
};

// Answered by 36.
struct StarUpGeneral {
  static constexpr int32_t kCode = 35;
  int32_t general = 0;
  void fields(auto& wire) { wire(general); }
};

// Answered by 38.
struct EquipmentToStrengthen {
  static constexpr int32_t kCode = 37;
  int32_t equipment = 0;
  void fields(auto& wire) { wire(equipment); }
};

// Answered by 40.
struct RaiseEquipmentLevel {
  static constexpr int32_t kCode = 39;
  int32_t equipment = 0;
  int32_t smallItems = 0;
  int32_t largeItems = 0;
  void fields(auto& wire) { wire(equipment, smallItems, largeItems); }
};

// Answered by 42.
struct RaiseSpirit {
  static constexpr int32_t kCode = 41;
  int32_t equipment = 0;
  std::array<int32_t, 4> items{};  // how many of +2, +5, +10 and +20
  void fields(auto& wire) { wire(equipment, items); }
};

// Answered by 44.
struct StarUpEquipment {
  static constexpr int32_t kCode = 43;
  int32_t equipment = 0;
  void fields(auto& wire) { wire(equipment); }
};

// Answered by 69.
struct Handbook {
  static constexpr int32_t kCode = 68;
};

// Answered by 71.
struct HandbookGenerals {
  static constexpr int32_t kCode = 70;
  int32_t category = 0;  // the faction, from 0
  void fields(auto& wire) { wire(category); }
};

// Answered by 73.
struct HandbookEquipment {
  static constexpr int32_t kCode = 72;
  int32_t category = 0;  // the slot, from 0
  void fields(auto& wire) { wire(category); }
};

// Answered by 75.
struct HandbookItems {
  static constexpr int32_t kCode = 74;
  int32_t category = 0;
  void fields(auto& wire) { wire(category); }
};

// Answered by 77.
struct HandbookSkills {
  static constexpr int32_t kCode = 76;
  int32_t category = 0;
  void fields(auto& wire) { wire(category); }
};

// Buys an official post, or asks which are owned. Answered by 12.
struct BuyPost {
  static constexpr int32_t kCode = 11;
  static constexpr int32_t kAsk = 0;
  int32_t post = kAsk;
  void fields(auto& wire) { wire(post); }
};

// Answered by 65.
struct Skills {
  static constexpr int32_t kCode = 64;
};

// Answered by 67.
struct RaiseSkill {
  static constexpr int32_t kCode = 66;
  int32_t skill = 0;  // 0 to 45
  void fields(auto& wire) { wire(skill); }
};

// Answered by 105.
struct Recipes {
  static constexpr int32_t kCode = 104;
};

// Answered by 107.
struct Compose {
  static constexpr int32_t kCode = 106;
  int32_t recipe = 0;  // 0 to 12
  void fields(auto& wire) { wire(recipe); }
};

}  // namespace request
