/*
 * Draws one page of posts and works out which side, tier or slot lies under a tap. The same layout
 * is written down twice, as centres for drawing and as zones for taps, so a change to one needs
 * the same change in the other. The board keeps no page of its own: `showPage` clears `page_` and
 * rebuilds it from what the caller passes, while the background from the constructor stays.
 */
#include "screens/common/post_board.h"

#include "screens/common/shadowed_label.h"

namespace screens {
namespace {

using core::PostSide;

constexpr Zone kTierColumn{.right = 123, .top = 283, .bottom = 703};
constexpr Zone kPostGrid{.left = 129, .right = 454, .top = 252, .bottom = 555};
constexpr int kRowHeight = 60;

constexpr Color kObtained{0, 255, 240};
constexpr Color kNotObtained{166, 166, 166};

// For drawing, y grows upward: tier 0 is at 485 and tier 1 below it at 425. In the taps'
// coordinates y grows downward, so there a lower tier has the greater y.
Point tierCentre(int tier) { return {70, 485 - kRowHeight * tier}; }
// Slots run left to right, two to a row: slot 3 is in the second column of the second row, at 326,
// 453.
Point slotCentre(int slot) { return {164 + 162 * (slot % 2), 512 - 59 * (slot / 2)}; }

}  // namespace

std::optional<PostSide> PostBoard::sideAt(Point at) {
  // The zone bounds the height alone; x is judged below, where the gap from 260 up to 300 belongs
  // to neither side.
  if (!kSideTabs.contains(at)) return std::nullopt;
  if (at.x > 130 && at.x < 260) return PostSide::Military;
  if (at.x >= 300) return PostSide::Civil;
  return std::nullopt;
}

std::optional<int> PostBoard::tierAt(Point at) {
  if (!kTierColumn.contains(at)) return std::nullopt;
  // The zone begins at 283, 2 above the origin used here. A tap at 284 gives -1/60, which the cast
  // cuts to 0, and one at 702 gives 417/60, so tier 6.
  return static_cast<int>((at.y - 285) / kRowHeight);
}

std::optional<int> PostBoard::slotAt(Point at) {
  if (!kPostGrid.contains(at)) return std::nullopt;
  // A tap at x 300, y 375 is 123 below the top: row 2, right column, slot 5. The zone's last 3
  // units, from y 552, count as a sixth row with slots 10 and 11, so the caller has to check the
  // slot.
  return static_cast<int>((at.y - kPostGrid.top) / kRowHeight) * 2 + (at.x > 293 ? 1 : 0);
}

PostBoard::PostBoard() : page_(add({0, 0, 1})) {
  addSprites({{"Background/buyjob_bg.png", {240, 373}}, {"Button/guanpin.png", {70, 303, 2}}});
}

void PostBoard::showPage(const PostPage& page, int open_tier,
                         const std::function<PostLook(const core::Post&)>& look) {
  page_.removeChildren();
  const bool military = page.side == PostSide::Military;
  page_.addSprite(military ? "Button/wu1.png" : "Button/wen1.png", {military ? 202 : 372, 580});
  addTiers(page.tier, open_tier);
  for (int slot = 0; slot < core::postsInTier(page.tier); ++slot) {
    const core::Post post = core::postAt(page.tier, page.side, slot);
    addPost(post, look(post));
  }
  if (const core::Post post = page.chosen()) {
    // The z of -1 puts this picture behind the posts.
    page_.addSprite("Button/blood.png", {slotCentre(page.slot) + Point{76, 2}, -1});
    page_.addLabel(post.troopsText(), {}, {145, 212, 0, anchor::kBottomLeft});
    page_.addLabel(post.bonusText(), {}, {145, 187, 0, anchor::kBottomLeft});
  }
}

void PostBoard::addTiers(int shown_tier, int open_tier) {
  // A negative `open_tier` starts at tier 0. The lowest tier is left out of the loop and gets a
  // picture only while it is the one shown.
  for (int tier = std::max(open_tier, 0); tier < core::kLowestTier; ++tier) {
    page_.addSprite(tier == 0 ? "Button/blue1.png" : "Button/blue2.png", tierCentre(tier));
  }
  if (core::postsInTier(shown_tier) == 0) return;
  // The two ends of the column have shapes of their own: 1 for tier 0, 3 for the lowest tier, 2
  // for those between.
  const int shape = shown_tier == 0 ? 1 : shown_tier == core::kLowestTier ? 3 : 2;
  page_.addSprite(fmt::format("Button/red{}.png", shape), tierCentre(shown_tier));
}

void PostBoard::addPost(const core::Post& post, PostLook look) {
  Node& cell = page_.add(slotCentre(post.slot()));
  const std::string_view side = post.side() == PostSide::Military ? "wuzhi" : "wenzhi";
  cell.addSprite(fmt::format("Button/{}{}.png", side, look.lit ? 1 : 2), {});
  // The pictures are numbered from 1, so tier 0 takes m1.png.
  cell.addSprite(fmt::format("Thing/m{}.png", post.tier() + 1), {-8, 25});
  cell.addSprite("Thing/m_tier.png", {8, 25});
  if (look.conferred) cell.addSprite("Thing/yishouyu.png", {40, 25});
  // An ink shadow, and the darker well under the grid, let the grey of a post not yet bought read.
  cell.add<ShadowedLabel>({72, 4}, post.name, TextStyle{.color = look.obtained ? kObtained : kNotObtained},
                          Shadow{kBlack, {2, -2}});
}

}  // namespace screens
