// What the conquest screen's panels have in common.
#pragma once

#include "screens/common/panel.h"
#include "screens/conquest/fight/estimates.h"

namespace screens::conquest {

constexpr TextStyle kNote{.size = 16, .color = kBlack};
constexpr TextStyle kMessage{.size = 17, .color = kBlack};

// The two lords' names on a band, with the mark between them.
void addVersus(Node& panel, const Target& target, int y, std::string_view mark = "Thing/thing_vs.png");

// The cross of a panel that tells of success or, in grey, of failure.
void addOutcomeCross(Node& panel, bool success, Point at, Callback close);

// An amount after its sign.
void addSigned(Node& parent, char sign, int amount, Point at, Point pivot = anchor::kLeft);

}  // namespace screens::conquest
