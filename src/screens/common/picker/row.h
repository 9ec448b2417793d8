// A picker's row, for entry `index` of the list in `state::bag_id`.
#pragma once

#include "screens/common/toolkit.h"

namespace screens {

// A row's picture and its button are told apart by the x of the tap alone.
constexpr Zone kRowPicture{.left = 54, .right = 141};
constexpr Zone kRowButton{.left = 330, .right = 420};

// What every row has: its ground, the entry's picture and its name.
void addRowBase(Node& cell, int index, bool highlighted, std::string_view name_suffix = "");

// A general or a piece of equipment, with its element, stars and level, and the picture of a button.
void addUnitRow(Node& cell, int index, std::string_view button, bool highlighted = false);

}  // namespace screens
