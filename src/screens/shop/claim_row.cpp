/*
 * Draws the parts of a reward row, choosing pictures and captions by the claim state. An owner
 * puts down the band, then the slots and the button; nothing here keeps the state, so a change
 * shows once the row is built again.
 */
#include "screens/shop/claim_row.h"

#include "screens/common/reward_names.h"

namespace screens::shop {
namespace {

// Claimable and claimed are tested by name, and whatever is left gets the caption for a condition
// not met.
std::string_view captionOf(ClaimState state, const ClaimCaptions& captions) {
  if (state == ClaimState::Claimable) return captions.claimable;
  return state == ClaimState::Claimed ? captions.claimed : captions.not_met;
}

// The badge is stretched to hold a long number.
void addCountBadge(Node& parent, Point at, std::string_view count, bool bright) {
  constexpr float kPadding = 14;
  Sprite& badge = parent.addSprite(bright ? "Thing/num_b.png" : "Thing/num_b2.png", at);
  // The number is a sibling of the badge and not its child, so stretching the badge leaves the
  // digits undistorted.
  const AtlasLabel& number = parent.addAtlas(count, font::kCounter, {at, 0, anchor::kCentre});
  const float needed = number.size().width + kPadding;
  // A number 40 wide needs 54, so a badge 30 wide is scaled by 1.8 across and keeps its height. A
  // badge with no width is left alone, as it would divide by zero.
  if (badge.size().width > 0 && needed > badge.size().width) badge.setScale({needed / badge.size().width, 1});
}

}  // namespace

std::string_view claimBand(ClaimState state) {
  if (state == ClaimState::Claimable) return "Background/band_r.png";
  return state == ClaimState::Claimed ? "Background/band_g.png" : "Background/band_b.png";
}

void addClaimBand(Node& cell, ClaimState state) {
  cell.addSprite(claimBand(state), {0, 0, 0, anchor::kBottomLeft});
}

ClaimButton::ClaimButton(ClaimState state, const Callback& on_press, const ClaimCaptions& captions,
                         Point caption_offset)
    : CaptionedButton(face::kRow.litIf(state == ClaimState::Claimable), captionOf(state, captions), on_press,
                      caption_offset) {
  // An empty callback converts to false and disables the button.
  setEnabled(static_cast<bool>(on_press));
}

RewardSlot RewardSlot::of(int32_t id, int count) {
  return {rewardPicture(id), rewardName(id), std::to_string(count)};
}

void addRewardSlot(Node& parent, Point at, const RewardSlot& slot, const SlotLook& look) {
  if (slot.picture.empty()) return;
  parent.addSprite(slot.picture, at).setScale(look.scale);
  parent.addLabel(slot.name, {.size = look.name_size, .fit = look.name_width}, {at.x, at.y - look.name_drop});
  if (look.claimed) parent.addSprite("Handbook/lock_handbook3.png", at);
  if (look.locked) parent.addSprite("Handbook/lock_handbook.png", at).setScale(look.scale);
  addCountBadge(parent, at + look.badge, slot.count, look.bright);
}

}  // namespace screens::shop
