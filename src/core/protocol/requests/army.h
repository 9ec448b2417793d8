// The requests of the bag and of the army formation.
#pragma once

#include <cstdint>

#include "core/protocol/wire.h"

namespace request {

// Answered by 14.
struct BagSummary {
  static constexpr int32_t kCode = 13;
};

// Claims a reward, or asks for the states of all. Answered by 16.
struct CollectionReward {
  static constexpr int32_t kCode = 15;
  static constexpr int32_t kAsk = 5;
  int32_t reward = kAsk;  // 0 to 4
  void fields(auto& wire) { wire(reward); }
};

// Answered by 18.
struct BagGenerals {
  static constexpr int32_t kCode = 17;
  int32_t category = 0;  // the faction, from 0
  void fields(auto& wire) { wire(category); }
};

// Answered by 20.
struct BagEquipment {
  static constexpr int32_t kCode = 19;
  int32_t category = 0;  // the slot, from 0
  void fields(auto& wire) { wire(category); }
};

// Answered by 22.
struct BagItems {
  static constexpr int32_t kCode = 21;
  int32_t category = 0;  // 0 consumables, 1 souls of generals, 2 souls of equipment
  void fields(auto& wire) { wire(category); }
};

// Answered by 24.
struct BagGeneralDetail {
  static constexpr int32_t kCode = 23;
  int32_t general = 0;
  void fields(auto& wire) { wire(general); }
};

// Answered by 26.
struct BagEquipmentDetail {
  static constexpr int32_t kCode = 25;
  int32_t equipment = 0;
  void fields(auto& wire) { wire(equipment); }
};

// No reply.
struct UseItem {
  static constexpr int32_t kCode = 27;
  int32_t item = 0;
  void fields(auto& wire) { wire(item); }
};

// Turns a soul into stones. Answered by 306.
struct Decompose {
  static constexpr int32_t kCode = 305;
  int32_t soul = 0;
  void fields(auto& wire) { wire(soul); }
};

// How the server names one of the ten slots of the formation: 11 to 15 attack, 21 to 25 defend.
constexpr int32_t positionOfSlot(int slot) { return slot / 5 * 10 + slot % 5 + 11; }

// A slot's seats: this one, then 1 to 3 for the deputies.
constexpr int32_t kMainSeat = 0;

// Who sits there, with his equipment and deputies. Answered by 46.
struct ArmySeat {
  static constexpr int32_t kCode = 45;
  int32_t general = 0;
  int32_t position = 0;
  int32_t seat = kMainSeat;
  void fields(auto& wire) { wire(general, position, seat); }
};

// Answered by 48.
struct EquipmentCard {
  static constexpr int32_t kCode = 47;
  int32_t equipment = 0;
  void fields(auto& wire) { wire(equipment); }
};

// Answered by 50.
struct Unequip {
  static constexpr int32_t kCode = 49;
  int32_t general = 0;
  int32_t equipment = 0;
  void fields(auto& wire) { wire(general, equipment); }
};

// The generals that may be picked, for the army or for a change of element. Answered by 52.
struct SpareGenerals {
  static constexpr int32_t kCode = 51;
  int32_t category = 0;  // the faction, from 0
  void fields(auto& wire) { wire(category); }
};

// Answered by 54.
struct GeneralCard {
  static constexpr int32_t kCode = 53;
  int32_t general = 0;
  void fields(auto& wire) { wire(general); }
};

// The equipment that may be picked, for the army or for a change of element. Answered by 56.
struct SpareEquipment {
  static constexpr int32_t kCode = 55;
  int32_t category = 0;  // the slot, from 0
  void fields(auto& wire) { wire(category); }
};

// Answered by 58.
struct PlaceGeneral {
  static constexpr int32_t kCode = 57;
  int32_t general = 0;
  int32_t position = 0;
  int32_t seat = kMainSeat;
  void fields(auto& wire) { wire(general, position, seat); }
};

// Answered by 60.
struct Equip {
  static constexpr int32_t kCode = 59;
  int32_t equipment = 0;
  int32_t position = 0;
  int32_t seat = kMainSeat;
  void fields(auto& wire) { wire(equipment, position, seat); }
};

// The posts obtained, and who holds them. Answered by 62.
struct ArmyPosts {
  static constexpr int32_t kCode = 61;
};

// Answered by 64.
struct ConferPost {
  static constexpr int32_t kCode = 63;
  int32_t general = 0;
  int32_t post = 0;
  void fields(auto& wire) { wire(general, post); }
};

}  // namespace request
