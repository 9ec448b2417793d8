// The requests of conquest, the city tasks and the bandit lairs, and those for pills.
#pragma once

#include <cstdint>

#include "core/protocol/wire.h"

namespace request {

// Answered by 109.
struct ConquestTargets {
  static constexpr int32_t kCode = 108;
};

// Answered by 111.
struct FindTarget {
  static constexpr int32_t kCode = 110;
  core::Name name{};
  void fields(auto& wire) { wire(name, core::wire::Padding{3}); }
};

// Answered by 113.
struct Attack {
  static constexpr int32_t kCode = 112;
  core::Name target{};
  uint8_t truce = 0;  // the lord's own truce, as the server last told it
  void fields(auto& wire) { wire(target, truce, core::wire::Padding{2}); }
};

// Another lord's captives and what can be stolen from them. Answered by 117.
struct CaptiveCamp {
  static constexpr int32_t kCode = 116;
  core::Name target{};
  void fields(auto& wire) { wire(target, core::wire::Padding{3}); }
};

// Answered by 119.
struct StealRations {
  static constexpr int32_t kCode = 118;
  core::Name target{};
  core::Name captive{};
  void fields(auto& wire) { wire(target, captive, core::wire::Padding{2}); }
};

// Answered by 121.
struct BeatenLordsCaptives {
  static constexpr int32_t kCode = 120;
  core::Name target{};
  void fields(auto& wire) { wire(target, core::wire::Padding{3}); }
};

// Answered by 123.
struct SeizeCaptive {
  static constexpr int32_t kCode = 122;
  core::Name target{};
  core::Name captive{};
  void fields(auto& wire) { wire(target, captive, core::wire::Padding{2}); }
};

// No reply.
struct Revolt {
  static constexpr int32_t kCode = 197;
  core::Name master{};
  void fields(auto& wire) { wire(master, core::wire::Padding{3}); }
};

enum class PillOrder : int32_t { Offer, BuySmall, BuyLarge };
enum class Pill : int32_t { Small = 1, Large };

// Answered by 101.
struct EnergyPills {
  static constexpr int32_t kCode = 100;
  PillOrder order{};
  void fields(auto& wire) { wire(order); }
};

// Answered by 103.
struct UseEnergyPill {
  static constexpr int32_t kCode = 102;
  Pill pill = Pill::Small;
  void fields(auto& wire) { wire(pill); }
};

// The arena sends it too. Answered by 176.
struct StaminaPills {
  static constexpr int32_t kCode = 175;
  PillOrder order{};
  void fields(auto& wire) { wire(order); }
};

// The arena sends it too. Answered by 178.
struct UseStaminaPill {
  static constexpr int32_t kCode = 177;
  Pill pill = Pill::Small;
  void fields(auto& wire) { wire(pill); }
};

// Answered by 97.
struct CityTasks {
  static constexpr int32_t kCode = 96;
};

// Answered by 99.
struct RunCityTask {
  static constexpr int32_t kCode = 98;
  int32_t task = 0;  // 0 to 5, in the current city
  void fields(auto& wire) { wire(task); }
};

// Answered by 89.
struct BanditLairs {
  static constexpr int32_t kCode = 88;
};

// Answered by 91.
struct EnterLair {
  static constexpr int32_t kCode = 90;
  int32_t lair = 0;  // 0 to 5
  void fields(auto& wire) { wire(lair); }
};

// Marches on a step of the lair, or claims its reward. Answered by 93.
struct LairStep {
  static constexpr int32_t kCode = 92;
  int32_t lair = 0;
  int32_t step = 0;  // 0 to 5
  void fields(auto& wire) { wire(lair, step); }
};

// Answered by 95, which raises no flag.
struct UseGranary {
  static constexpr int32_t kCode = 94;
};

}  // namespace request
