// The requests of the arena, the territory war, the world boss and the mountain.
#pragma once

#include <cstdint>

#include "core/protocol/wire.h"

namespace request {

// Asks for the arena's state, after reporting a duel if there was one. Answered by 172.
struct Arena {
  static constexpr int32_t kCode = 171;
  enum class Duel : int32_t { None = -1, Lost, Won };
  Duel duel = Duel::None;
  void fields(auto& wire) { wire(duel); }
};

// Answered by 174.
struct StartArenaDuel {
  static constexpr int32_t kCode = 173;
};

// Answered by 337.
struct Territory {
  static constexpr int32_t kCode = 336;
  int32_t territory = 0;  // 0 to 7
  void fields(auto& wire) { wire(territory); }
};

// Answered by 339.
struct JoinTerritorySide {
  static constexpr int32_t kCode = 338;
  int32_t territory = 0;
  int32_t side = 0;  // 0 or 1
  void fields(auto& wire) { wire(territory, side); }
};

// Answered by 341.
struct SupplyTerritorySide {
  static constexpr int32_t kCode = 340;
  int32_t territory = 0;
  int32_t side = 0;  // 0 or 1
  void fields(auto& wire) { wire(territory, side); }
};

// The hub sends it too. Answered by 320.
struct BossCountdown {
  static constexpr int32_t kCode = 319;
};

// Answered by 322.
struct BossLobby {
  static constexpr int32_t kCode = 321;
};

// Answered by 324.
struct StartBossFight {
  static constexpr int32_t kCode = 323;
};

// Answered by 326.
struct BossHitPoints {
  static constexpr int32_t kCode = 325;
  enum class Action : int32_t { Ask, Hit };
  Action action{};
  void fields(auto& wire) { wire(action); }
};

// Answered by 329.
struct MeritOffers {
  static constexpr int32_t kCode = 328;
  int32_t category = 0;  // 0 to 5
  void fields(auto& wire) { wire(category); }
};

// Answered by 331. On the account server both codes mean the zone list.
struct ExchangeMerit {
  static constexpr int32_t kCode = 330;
  int32_t good = 0;
  void fields(auto& wire) { wire(good); }
};

// Answered by 356.
struct Mountain {
  static constexpr int32_t kCode = 355;
};

// Answered by 358.
struct RollDie {
  static constexpr int32_t kCode = 357;
};

// Answered by 360.
struct MountainChance {
  static constexpr int32_t kCode = 359;
};

// Answered by 362.
struct MountainBattle {
  static constexpr int32_t kCode = 361;
};

// Answered by 364.
struct StartMountainDuel {
  static constexpr int32_t kCode = 363;
};

// Answered by 366.
struct EndMountainDuel {
  static constexpr int32_t kCode = 365;
  enum class Duel : int32_t { Lost, Won };
  Duel duel{};
  void fields(auto& wire) { wire(duel); }
};

}  // namespace request
