// The board of official posts, on which they are bought and conferred: the side tabs, the column of tiers,
// one page of posts and the chosen post's bonuses. Its children are placed as on the screen. It takes no
// touches: the screen asks what lies under a tap, changes its `PostPage` and shows that.
#pragma once

#include <optional>

#include "core/rules/posts.h"
#include "screens/common/toolkit.h"

namespace screens {

struct PostPage {
  int tier = core::kLowestTier;
  core::PostSide side = core::PostSide::Military;
  int slot = 0;  // -1: none is chosen

  core::Post chosen() const { return core::postAt(tier, side, slot); }
};

struct PostLook {
  bool lit = false;        // its picture
  bool obtained = false;   // its name
  bool conferred = false;  // has the mark "Thing/yishouyu.png"
};

class PostBoard : public Node {
 public:
  static constexpr Zone kSideTabs{.top = 190, .bottom = 245};

  // In view coordinates. The slot may lie beyond the tier's posts, or beyond the ten of a page.
  static std::optional<core::PostSide> sideAt(Point at);
  static std::optional<int> tierAt(Point at);
  static std::optional<int> slotAt(Point at);

  PostBoard();

  // Tiers from `open_tier` down are open.
  void showPage(const PostPage& page, int open_tier, const std::function<PostLook(const core::Post&)>& look);

 private:
  void addTiers(int shown_tier, int open_tier);
  void addPost(const core::Post& post, PostLook look);

  Node& page_;
};

}  // namespace screens
