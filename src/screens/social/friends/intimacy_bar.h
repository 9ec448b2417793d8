// How close a sworn brother is, on his card and on the gift panel.
#pragma once

#include "screens/common/toolkit.h"

namespace screens::social {

// From 0 to 114.
int intimacyLength(int intimacy);

void addIntimacyBar(Node& parent, Point centre, int intimacy);

}  // namespace screens::social
