/*
 * Lays a check box on each slot of the ring and remembers the one slot that is marked. A tap is
 * turned into a slot number through a grid of zones, and that number then picks the place of the
 * mark. Until a slot has been tapped, there is no choice.
 */
#include "screens/shop/store/wish_choice.h"

#include "screens/shop/store/box_ring.h"

namespace screens::shop {
namespace {

constexpr Point kCheckOffset{30, 30};

struct Span {
  float from;
  float to;
};
constexpr Span kColumns[] = {{20, 127}, {130, 239}, {242, 350}, {352, 458}};
constexpr Span kRows[] = {{196, 311}, {317, 431}, {437, 552}, {558, 673}};

constexpr int kMiddle = -1;
// The numbers run round the rim. Point (140, 200) falls in column 1 of row 0, which is slot 1; the
// middle cells and the gaps between zones give none.
constexpr int kSlots[4][4] = {
    {0, 1, 2, 3}, {11, kMiddle, kMiddle, 4}, {10, kMiddle, kMiddle, 5}, {9, 8, 7, 6}};

}  // namespace

std::optional<int> ringSlotAt(Point at) {
  for (int row = 0; row < std::ssize(kRows); ++row) {
    for (int column = 0; column < std::ssize(kColumns); ++column) {
      const Zone cell{kColumns[column].from, kColumns[column].to, kRows[row].from, kRows[row].to};
      if (cell.contains(at) && kSlots[row][column] != kMiddle) return kSlots[row][column];
    }
  }
  return std::nullopt;
}

WishChoice::WishChoice(Callback confirm) : Panel({.dims = false}) {
  addDialogButton(*this, "Button/queding.png", {0, BoxRing::kButtonY}, std::move(confirm));
  addSprite("Thing/bag_tou2.png", {0, 220});
  addLabel("主公,请选择需要祈祷的物品!", {.size = 18, .color = kBlack}, {0, 220});
  for (const Point at : PrizeRing::kSlots)
    addSprites({{"Handbook/lock_handbook2.png", at}, {"Button/chono.png", at + kCheckOffset}});
}

void WishChoice::tap(Point at) {
  const std::optional<int> slot = ringSlotAt(at);
  // A tap beside the slots keeps the earlier choice and its mark.
  if (!slot) return;
  play(sound::kCheck);
  wish_slot_ = slot;
  mark_.remove();
  mark_ = addSprite("Button/choyes.png", PrizeRing::kSlots[*slot] + kCheckOffset);
}

}  // namespace screens::shop
