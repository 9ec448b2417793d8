/*
 * Builds the fixed signs, die and counters over the trail, and refreshes them from the shared
 * event state when the screen asks. The price and the full sign depend on the free rolls left,
 * while the tile and die face are passed in.
 */
#include "screens/events/mountain/climb_controls.h"

#include "core/state/events.h"
#include "screens/events/mountain/trail.h"

namespace screens::events {
namespace {

constexpr Picture kLayout[] = {
    {"Thing/jiangli.png", {50, 640}},
    {"Thing/likai.png", {430, 640}},
    {"Thing/di.png", {60, 70}},
};

constexpr int kMostFreeRolls = 20;

}  // namespace

ClimbControls::ClimbControls() {
  addSprites(kLayout);
  // One pip is the picture that the die starts with, so only the other five are asked for.
  for (int pips = 2; pips <= 6; ++pips) askAhead(fmt::format("Thing/sz{}.png", pips));
  addSprite("Thing/guang.png", {240, 460, -1})
      .run(act::forever(act::sequence({act::delay(3), act::fadeOut(6), act::delay(2), act::fadeIn(6)})));
  price_.addSprites({{"Thing/num_b.png", {428, 14}}, {"Thing/thing_money.png", {393, 14}}});
  price_.addAtlas(kRollPrice, font::kCounter, {428, 14, 0, anchor::kCentre});
  price_.setVisible(state::mount_cur_num <= 0);
  full_.setVisible(state::mount_cur_num >= kMostFreeRolls);
  showFreeRolls();
}

void ClimbControls::showFreeRolls() { rolls_.setNumber(state::mount_cur_num); }

void ClimbControls::showPrice() {
  price_.setVisible(state::mount_cur_num == 0);
  full_.setVisible(state::mount_cur_num == kMostFreeRolls);
}

void ClimbControls::showTile(int tile) {
  // Tiles count from 0 but read from 1, so tile 0 shows "1"; off the board the label is empty.
  tile_.setText(Trail::has(tile) ? std::to_string(tile + 1) : "");
  tile_.run(act::fadeIn(0.3));
}

void ClimbControls::showFace(int pips) {
  die_.setPicture(fmt::format("Thing/sz{}.png", pips));
  die_.run(act::fadeIn(1.8));
}

}  // namespace screens::events
