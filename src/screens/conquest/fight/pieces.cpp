/*
 * Small building blocks that put names, crosses and signed amounts on a panel in the same way
 * everywhere.
 */
#include "screens/conquest/fight/pieces.h"

#include "core/state/lord.h"

namespace screens::conquest {

void addVersus(Node& panel, const Target& target, int y, std::string_view mark) {
  panel.addSprites({{"Thing/bag_tou.png", {0, y}}, {mark, {0, y}}});
  // The own name ends 30 left of the middle and the other begins 30 right of it, so names of
  // different lengths leave the mark free.
  panel.addLabel(a2u(state::name), kNote, {-30, y, 0, anchor::kRight});
  panel.addLabel(a2u(target.name), kNote, {30, y, 0, anchor::kLeft});
}

void addOutcomeCross(Node& panel, bool success, Point at, Callback close) {
  const std::string_view cross = success ? face::kClose.normal : "Button/thing_xl.png";
  panel.addButton(cross, cross, at, std::move(close));
}

// The sign is only put in front, so a loss of 250 is passed as '-' and 250, not as -250.
void addSigned(Node& parent, char sign, int amount, Point at, Point pivot) {
  parent.addAtlas(fmt::format("{}{}", sign, amount), font::kCounter, {at, 1, pivot});
}

}  // namespace screens::conquest
