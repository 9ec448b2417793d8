// What each kind of lord starts with. It does not depend on the seed, so tests can rely on it.
#pragma once

#include <span>

#include "practice_server/world/lord.h"

namespace practice {

constexpr int kRivals = 12;

void startRivals(std::span<Lord* const> rivals);
void startVeteran(Lord& lord);
void startNewLord(Lord& lord);

// Replaces a new lord's first general by one of that faction.
void chooseFaction(Lord& lord, core::Faction faction);

}  // namespace practice
