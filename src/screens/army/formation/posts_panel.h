// Conferring a post on one general: the posts that the lord owns, and how the chosen one compares with his.
#pragma once

#include "screens/common/panel.h"
#include "screens/common/post_board.h"
#include "screens/common/screen.h"

namespace screens::army {

// It opens on the first post of the lowest tier, whether or not that has been obtained.
class PostsPanel : public Panel {
 public:
  PostsPanel(Screen& screen, int32_t general, Callback close);

  void onScreenTap(Point at) override;

  // These ask no questions, so the teaching can use them too.
  void select(int slot);
  void confer();

 private:
  void tapSideTabs(Point at);
  void tapTier(int tier);
  void tapPost(int slot);
  void ConferPosPressed();
  void turnPage();

  // `holder` is named under the list, if it is a general.
  void showPage(const core::Post& compared_with, int32_t holder = 0);
  void addDifference(float y, int now, int then);

  Screen& screen_;
  int32_t general_;
  PostPage page_;
  bool turned_ = false;  // from then on, the tiers that lie behind the lord are lit whole
  Node& sheet_;          // its children are placed as on the screen
  PostBoard& board_;
  Node& comparison_;
};

}  // namespace screens::army
