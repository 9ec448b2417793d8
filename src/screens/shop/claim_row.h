// The pieces of a row that offers a reward: its ground, its reward slots and its claim button.
//
//   addClaimBand(cell, claim);
//   addRewardSlot(cell, {55, 65}, RewardSlot::of(id, count), {.bright = claim == ClaimState::Claimable});
//   cell.add<ClaimButton>({340, 50}, claim, [this, row] { claimRow(row); });
#pragma once

#include <string>

#include "screens/common/panel.h"

namespace screens::shop {

// As the server numbers them.
enum class ClaimState { NotMet, Claimable, Claimed };

// Lists differ in what they make of a number that is none of the three.
constexpr ClaimState claimStateOf(int number, ClaimState otherwise = ClaimState::NotMet) {
  return number >= 0 && number <= 2 ? ClaimState{number} : otherwise;
}

constexpr Size kClaimRowSize{416, 140};

// Blue, red or green, filling a cell of `kClaimRowSize`.
std::string_view claimBand(ClaimState state);
void addClaimBand(Node& cell, ClaimState state);

struct ClaimCaptions {
  std::string_view not_met = "Button/weidacheng.png";
  std::string_view claimable = "Button/lingqu.png";
  std::string_view claimed = "Button/yilingqu.png";
};

// Calls back in every state: the owner answers a wrong one with a tip. With no callback it is only a
// picture, for a list that tests the tap itself.
class ClaimButton : public CaptionedButton {
 public:
  ClaimButton(ClaimState state, const Callback& on_press, const ClaimCaptions& captions = {},
              Point caption_offset = kWellRaised);
};

struct RewardSlot {
  std::string picture;
  std::string name;
  std::string count;

  static RewardSlot of(int32_t id, int count);
};

// Offsets are from the centre of the picture.
struct SlotLook {
  float scale = 0.744F;
  int name_size = 16;
  int name_width = 88;  // a longer name is squeezed, to keep clear of its neighbours
  float name_drop = 44;
  Point badge{17, -20};
  bool bright = true;    // the badge is red, else grey
  bool claimed = false;  // a check mark covers the picture
  bool locked = false;   // a padlock does
};

// A slot with no picture stays empty.
void addRewardSlot(Node& parent, Point at, const RewardSlot& slot, const SlotLook& look = {});

}  // namespace screens::shop
