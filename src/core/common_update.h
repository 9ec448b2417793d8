// The one place where the zone server's messages enter the game, whichever screen is on stage.
#pragma once

#include <cstdint>
#include <span>

namespace core {

// The first thing in a screen's tick: handles at most one message, then sends what the screens have queued.
// While the zone connection is down it only sees to a new one, without waiting for it.
void commonUpdate();

// Acts on one message body: a special message at once, any other reply by storing it and raising its flags.
void handleMessage(std::span<const uint8_t> body);

}  // namespace core
