// The account server: typed accounts and the zone list.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/protocol/login.h"
#include "practice_server/server.h"

namespace practice {

class Connection;

class Accounts {
 public:
  enum class Verdict { Accepted, NoSuchAccount, WrongPassword };

  explicit Accounts(int zonePort);

  void handle(Connection& connection, const core::wire::Bytes& body);
  void setZoneList(std::vector<ZoneRow> rows, int accountZone);

  // There is no channel's service to ask about a token, so only a typed account's key is checked.
  Verdict check(const std::string& account, const std::string& key, core::Channel channel) const;

 private:
  struct Typed {
    std::string mail;
    std::array<char, 128> hash;
  };

  reply::ZoneList answer(const request::ZoneList& asked) const;
  reply::ManageAccount answer(const request::ManageAccount& asked);

  int zone_port_;
  std::vector<ZoneRow> rows_;
  int account_zone_ = 0;
  std::map<std::string, Typed> typed_;
};

}  // namespace practice
