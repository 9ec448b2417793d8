// The requests of the chat, the rankings, the friends screen and the message box.
#pragma once

#include <cstdint>

#include "core/protocol/wire.h"

namespace request {

// Answered by 3.
struct ChatLog {
  static constexpr int32_t kCode = 1;
  int32_t selector = 1;  // never anything else
  void fields(auto& wire) { wire(selector); }
};

// No reply, but the line comes back as 5, as it does to everybody.
struct Chat {
  static constexpr int32_t kCode = 2;
  core::GbField<65> text{};
  void fields(auto& wire) { wire(text, core::wire::Padding{3}); }
};

// Answered by 79.
struct Ranking {
  static constexpr int32_t kCode = 78;
  enum class Type : int32_t { Level, Power, Attack, Defence, Troops, Collection, Arena, Mountain };
  Type type{};
  void fields(auto& wire) { wire(type); }
};

// Answered by 81.
struct LordCard {
  static constexpr int32_t kCode = 80;
  // From the rankings, the source is the type shown; these two share their numbers with types.
  static constexpr int32_t kFromChat = 6;
  static constexpr int32_t kFromMessages = 7;
  int32_t source = 0;
  core::Name name{};
  void fields(auto& wire) { wire(source, name, core::wire::Padding{3}); }
};

// One general of another lord's army. Answered by 127.
struct LordArmy {
  static constexpr int32_t kCode = 126;
  core::Name name{};
  int32_t place = 0;
  void fields(auto& wire) { wire(name, core::wire::Padding{3}, place); }

  // The camp is 0 or 1, the slot 0 to 4, the seat 0 for the main general and 1 to 3 for his deputies.
  static constexpr int32_t placeOf(int camp, int slot, int seat) { return camp * 20 + slot * 4 + seat; }
};

// Answered by 125.
struct Captives {
  static constexpr int32_t kCode = 124;
};

// Answered by 129.
struct Harvest {
  static constexpr int32_t kCode = 128;
  core::Name captive{};
  void fields(auto& wire) { wire(captive, core::wire::Padding{3}); }
};

// No reply.
struct ReleaseCaptive {
  static constexpr int32_t kCode = 130;
  core::Name captive{};
  void fields(auto& wire) { wire(captive, core::wire::Padding{3}); }
};

// Answered by 132.
struct Brothers {
  static constexpr int32_t kCode = 131;
};

// Answered by 134.
struct BrotherCandidates {
  static constexpr int32_t kCode = 133;
};

// Answered by 136.
struct FindLord {
  static constexpr int32_t kCode = 135;
  core::Name name{};
  void fields(auto& wire) { wire(name, core::wire::Padding{3}); }
};

// Gives a sworn brother one treasure, or asks what there is to give. Answered by 138.
struct GiveTreasure {
  static constexpr int32_t kCode = 137;
  static constexpr int32_t kAsk = 0;
  core::Name brother{};
  int32_t treasure = kAsk;  // 1 to 8
  void fields(auto& wire) { wire(brother, core::wire::Padding{3}, treasure); }
};

// No reply.
struct BreakBrotherhood {
  static constexpr int32_t kCode = 139;
  core::Name brother{};
  void fields(auto& wire) { wire(brother, core::wire::Padding{3}); }
};

// Answered by 182.
struct ProposeBrotherhood {
  static constexpr int32_t kCode = 140;
  core::Name name{};
  void fields(auto& wire) { wire(name, core::wire::Padding{3}); }
};

// A private message. No reply.
struct Whisper {
  static constexpr int32_t kCode = 141;
  core::Name name{};
  core::GbField<67> text{};
  void fields(auto& wire) { wire(name, text); }
};

// Answered by 143.
struct Messages {
  static constexpr int32_t kCode = 142;
};

// An acceptance is answered by 146.
struct AnswerProposal {
  static constexpr int32_t kCode = 145;
  enum class Answer : uint8_t { Refuse, Accept };
  core::Name name{};
  Answer answer{};
  void fields(auto& wire) { wire(name, answer, core::wire::Padding{2}); }
};

}  // namespace request
