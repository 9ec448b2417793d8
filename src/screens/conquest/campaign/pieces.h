// What the city tasks and the bandit lairs show alike.
#pragma once

#include "screens/common/battle/plan.h"
#include "screens/common/toolkit.h"

namespace screens::conquest {

constexpr int kSkirmishZ = 30;
constexpr float kUnlitOpacity = 0.55F;

// Each value is the digit in the name of the tab's picture.
enum class PlaceTab { Open = 1, Finished, Shown, Closed };

// The tab of a city or a lair, in its cell of the strip.
void addPlaceTab(Node& cell, std::string_view place, PlaceTab look);

// In a row of the list. A button that is not lit still answers, to say why.
void addGoButton(Node& row, bool lit, std::string_view caption, Callback on_press);
void addRowTitle(Node& row, std::string_view text, Point at);
void addRowProgress(Node& row, int done, int required);

// The lord's attack camp against bandits, by the powers of the last reply.
battle::Plan planSkirmish(bool won, std::string_view leader = "");

}  // namespace screens::conquest
