// What the conquest screen's panels have in common.
#pragma once

#include "screens/common/panel.h"
#include "screens/conquest/fight/estimates.h"

namespace screens::conquest {

constexpr TextStyle kNote{.size = 16, .color = kBlack};
constexpr TextStyle kMessage{.size = 17, .color = kBlack};
constexpr Face kWideButton{"Button/bt2_nor.png", "Button/bt2_pre.png"};

// The two lords' names on a band, with the mark between them.
void addVersus(Node& panel, const Target& target, int y, std::string_view mark = "Thing/thing_vs.png");

// An amount after its sign.
void addSigned(Node& parent, char sign, int amount, Point at, Point pivot = anchor::kLeft);

}  // namespace screens::conquest
