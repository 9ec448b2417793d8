// The requests of the shop, interior affairs, the holiday events, the gift packs and the daily tasks.
#pragma once

#include <cstdint>

#include "core/protocol/wire.h"

namespace request {

// Answered by 148.
struct Shop {
  static constexpr int32_t kCode = 147;
};

// No reply.
struct Buy {
  static constexpr int32_t kCode = 149;
  int32_t article = 0;  // see `core::articleCode`
  void fields(auto& wire) { wire(article); }
};

// What the box's wheel holds. Answered by 151.
struct OpenBox {
  static constexpr int32_t kCode = 150;
  int32_t box = 0;  // 0 to 23
  void fields(auto& wire) { wire(box); }
};

// Spends a stone on the wish for one prize of the wheel. Answered by 153.
struct Pray {
  static constexpr int32_t kCode = 152;
  enum class Stone : int32_t { Small = 1, Large };
  int32_t box = 0;
  int32_t slot = 0;   // 0 to 11
  int32_t prize = 0;  // the id in that slot
  Stone stone = Stone::Small;
  void fields(auto& wire) { wire(box, slot, prize, stone); }
};

// Answered by 155.
struct SpinBoxWheel {
  static constexpr int32_t kCode = 154;
  int32_t box = 0;
  void fields(auto& wire) { wire(box); }
};

// Answered by 304.
struct RechargeOffers {
  static constexpr int32_t kCode = 303;
};

// Answered by 83.
struct Interior {
  static constexpr int32_t kCode = 82;
};

// Answered by 85.
struct IssueOrder {
  static constexpr int32_t kCode = 84;
  int32_t order = 0;  // 0 to 5
  void fields(auto& wire) { wire(order); }
};

// Answered by 87, which raises no flag.
struct SpendDecree {
  static constexpr int32_t kCode = 86;
};

// Answered by 157.
struct LoginRewards {
  static constexpr int32_t kCode = 156;
};

// No reply.
struct ClaimLoginReward {
  static constexpr int32_t kCode = 158;
  int32_t row = 0;  // 0 to 6
  void fields(auto& wire) { wire(row); }
};

// Answered by 308.
struct SupplyPacks {
  static constexpr int32_t kCode = 307;
};

// Answered by 310.
struct ClaimFirstSupplyPack {
  static constexpr int32_t kCode = 309;
};

// Answered by 349.
struct ClaimSecondSupplyPack {
  static constexpr int32_t kCode = 348;
};

// Answered by 164.
struct HolidayTasks {
  static constexpr int32_t kCode = 163;
};

// Answered by 166.
struct ClaimHolidayTask {
  static constexpr int32_t kCode = 165;
  int32_t row = 0;  // 0 to 4
  void fields(auto& wire) { wire(row); }
};

// Answered by 168.
struct HolidayExchanges {
  static constexpr int32_t kCode = 167;
};

// Answered by 170.
struct HolidayExchange {
  static constexpr int32_t kCode = 169;
  int32_t row = 0;
  void fields(auto& wire) { wire(row); }
};

// How many changes of element are left. Answered by 312.
struct ElementConversions {
  static constexpr int32_t kCode = 311;
};

// Answered by 314.
struct ConvertElement {
  static constexpr int32_t kCode = 313;
  // Not the order of an id's element digit: wood and water change places.
  enum class Target : int32_t { Metal, Wood, Water, Fire, Earth };
  int32_t good = 0;
  Target target{};
  void fields(auto& wire) { wire(good, target); }
};

// Answered by 316.
struct TreasureHunt {
  static constexpr int32_t kCode = 315;
};

// Answered by 318.
struct HuntTreasure {
  static constexpr int32_t kCode = 317;
  int32_t choice = 0;  // 0 to 3
  void fields(auto& wire) { wire(choice); }
};

// Answered by 160.
struct Wishes {
  static constexpr int32_t kCode = 159;
};

// Answered by 162.
struct MakeWish {
  static constexpr int32_t kCode = 161;
  int32_t choice = 0;  // the faction, from 0
  void fields(auto& wire) { wire(choice); }
};

// Answered by 187.
struct InvitationPacks {
  static constexpr int32_t kCode = 186;
};

// No reply.
struct ClaimInvitationPack {
  static constexpr int32_t kCode = 188;
  int32_t row = 0;
  void fields(auto& wire) { wire(row); }
};

// Answered by 184.
struct RechargePacks {
  static constexpr int32_t kCode = 183;
};

// No reply.
struct ClaimRechargePack {
  static constexpr int32_t kCode = 185;
  int32_t row = 0;
  void fields(auto& wire) { wire(row); }
};

// Answered by 351.
struct EventPacks {
  static constexpr int32_t kCode = 350;
};

// No reply.
struct ClaimEventPack {
  static constexpr int32_t kCode = 352;
  int32_t row = 0;
  void fields(auto& wire) { wire(row); }
};

// Answered by 345.
struct DailyTasks {
  static constexpr int32_t kCode = 344;
};

// Answered by 347.
struct ClaimDailyTask {
  static constexpr int32_t kCode = 346;
  int32_t task = 0;  // 0 to 16
  void fields(auto& wire) { wire(task); }
};

}  // namespace request
