// The list of zones: the account's own, then all of them. It stands at the screen's origin.
#pragma once

#include <optional>

#include "core/protocol/login.h"
#include "screens/common/toolkit.h"

namespace screens::entry {

class ZoneBoard : public Node {
 public:
  explicit ZoneBoard(const reply::ZoneList& zones);
};

// The zone whose row a tap is on. It is always one that the list holds.
std::optional<int> zoneAt(Point at, const reply::ZoneList& zones);

}  // namespace screens::entry
