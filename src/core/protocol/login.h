// The messages of the account server and of the zone login. The login screen reads these replies itself.
#pragma once

#include <array>
#include <cstdint>

#include "core/build_settings.h"
#include "core/protocol/wire.h"

namespace request {

// Account server. Answered by `reply::ZoneList`.
struct ZoneList {
  static constexpr int32_t kCode = 330;
  core::Utf8Field<32> account{};
  core::Utf8Field<64> key{};
  core::Channel channel{};
  void fields(auto& wire) { wire(account, key, channel); }
};

// Account server. Answered by `reply::ManageAccount`.
struct ManageAccount {
  static constexpr int32_t kCode = 342;
  enum class Action : int32_t { Register, ChangePassword };
  Action action{};
  core::Utf8Field<32> mail{};
  core::Utf8Field<16> account{};
  core::Utf8Field<16> password{};
  void fields(auto& wire) { wire(action, mail, account, password); }
};

// Answered by `reply::ZoneLogin`.
struct ZoneLogin {
  static constexpr int32_t kCode = 212;
  core::Utf8Field<32> account{};
  core::Utf8Field<64> key{};
  core::Channel channel{};
  int32_t keyfrom = 0;
  void fields(auto& wire) { wire(account, key, channel, keyfrom); }
};

// Tells the zone who is on a new connection, when it asks. Answered by 368.
struct Relogin {
  static constexpr int32_t kCode = 367;
  static constexpr bool kNeverCoded = true;
  core::Utf8Field<32> account{};
  core::Channel channel{};
  void fields(auto& wire) { wire(account, channel); }
};

}  // namespace request

namespace reply {

struct ZoneList {
  static constexpr int32_t kCode = 331;
  static constexpr int kMostZones = 4;
  // Refusals, in place of the count. Any other count below 1 means a wrong password.
  static constexpr int32_t kTryAgain = -2;
  static constexpr int32_t kNoSuchAccount = -1;
  static constexpr int32_t kWrongPassword = 0;
  // Any other state counts as crowded.
  enum class State : int32_t { Maintenance, Crowded, New };

  int32_t zoneCount = 0;
  std::array<core::GbField<9>, kMostZones> zoneName{};
  std::array<State, kMostZones> zoneState{};
  std::array<int32_t, kMostZones> zonePort{};
  std::array<core::Utf8Field<16>, kMostZones> zoneIp{};
  int32_t accountZone = 0;  // -1 when no zone holds the account
  core::Utf8Field<32> userId{};
  core::Utf8Field<32> key{};
  void fields(auto& wire) {
    wire(zoneCount, zoneName, zoneState, zonePort, zoneIp, accountZone, userId, key);
  }
};

struct ManageAccount {
  static constexpr int32_t kCode = 343;
  enum class Result : int32_t {
    AccountExists = -3,
    MailInUse = -2,
    BadMail = -1,
    Registered = 0,
    PasswordChanged = 1,
    ChangeFailed = 2,
  };
  Result result{};
  void fields(auto& wire) { wire(result); }
};

struct ZoneLogin {
  static constexpr int32_t kCode = 213;
  // Any other result is a failure too.
  enum class Result : int32_t { WrongZone = -3, Failed = 0, ReturningPlayer = 1, NewPlayer = 2 };
  Result result{};
  int32_t keyValue = 0;
  core::Utf8Field<32> userId{};
  void fields(auto& wire) { wire(result, keyValue, userId); }

  // Whether the bodies of all later messages are coded.
  bool startsCoding() const { return keyValue > 1'000'000'000; }
};

}  // namespace reply
