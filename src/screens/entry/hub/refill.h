// Tokens, energy and stamina come back with time. Between the server's reports the hub counts for it.
#pragma once

namespace screens::entry {

// True if a counter gained a point.
bool refillForOneSecond();

}  // namespace screens::entry
