// The requests of the new player's screen, the notice board, the hub and the settings.
#pragma once

#include <cstdint>

#include "core/protocol/wire.h"

namespace request {

// Answered by 215.
struct CreateLord {
  static constexpr int32_t kCode = 214;
  core::Name name{};
  core::Utf8Field<8> invitation{};
  int32_t faction = 0;  // 0 Shu, 1 Wei, 2 Wu, 3 Qun
  void fields(auto& wire) { wire(name, invitation, core::wire::Padding{3}, faction); }
};

// A nickname to suggest. Answered by 217.
struct RandomName {
  static constexpr int32_t kCode = 216;
};

// How far the new player's teaching has come; sent by each screen that teaches. No reply.
struct TeachingProgress {
  static constexpr int32_t kCode = 181;
  enum class Stage : int32_t {
    BattleLost,
    FirstOrder,
    GeneralPlaced,
    SecondOrder,
    WeaponEquipped,
    ThirdOrder,
    BattleWon,
    PostBought,
  };
  Stage stage{};
  void fields(auto& wire) { wire(stage); }
};

// The notice board. Answered by 192.
struct Notices {
  static constexpr int32_t kCode = 191;
};

// What the daily wheel holds. Answered by 194.
struct DailyPrizes {
  static constexpr int32_t kCode = 193;
};

// Also claims a new zone's opening gift. Answered by 196.
struct SpinDailyWheel {
  static constexpr int32_t kCode = 195;
};

// Answered by 8.
struct LordSummary {
  static constexpr int32_t kCode = 7;
};

// Answered by 10.
struct RecoveryTimers {
  static constexpr int32_t kCode = 9;
};

// Answered by 200.
struct TreasureBox {
  static constexpr int32_t kCode = 199;
};

// Answered by 180.
struct BlackMarket {
  static constexpr int32_t kCode = 179;
  enum class Action : int32_t { BuyFirst, BuySecond, BuyThird, BuyFourth, Open, Refresh };
  Action action{};
  void fields(auto& wire) { wire(action); }

  static BlackMarket buy(int slot) { return {Action{slot}}; }
};

// Claims the reward of a task, or asks which task is the current one. Answered by 302.
struct NewPlayerTask {
  static constexpr int32_t kCode = 301;
  static constexpr int32_t kAsk = -1;
  int32_t task = kAsk;
  void fields(auto& wire) { wire(task); }
};

// Answered by 190.
struct GiftCode {
  static constexpr int32_t kCode = 189;
  core::Utf8Field<24> code{};
  void fields(auto& wire) { wire(code, core::wire::Padding{4}); }
};

// Claims a step of the level rewards, or asks for the progress. Answered by 354.
struct LevelReward {
  static constexpr int32_t kCode = 353;
  static constexpr int32_t kAsk = 0;
  int32_t step = kAsk;  // 1 to 5
  void fields(auto& wire) { wire(step); }
};

// To the territory war. Answered by 335.
struct GoOut {
  static constexpr int32_t kCode = 334;
  enum class Truce : int32_t { Keep, GiveUp };
  Truce truce{};
  void fields(auto& wire) { wire(truce); }
};

// What the settings screen shows of the account. Answered by 223.
struct Settings {
  static constexpr int32_t kCode = 222;
};

// Answered by 225.
struct Rename {
  static constexpr int32_t kCode = 224;
  core::Name name{};
  void fields(auto& wire) { wire(name, core::wire::Padding{3}); }
};

// The notices, from the settings. Answered by 231.
struct Announcements {
  static constexpr int32_t kCode = 230;
};

}  // namespace request
