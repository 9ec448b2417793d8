// The screen on which official posts are bought with merit. A tier opens when all of the one below are held.
#pragma once

#include "screens/common/confirm_box.h"
#include "screens/common/guide.h"
#include "screens/common/lord_header.h"
#include "screens/common/post_board.h"
#include "screens/common/screen.h"

namespace screens::growth {

class BuyJobView : public Screen {
 public:
  BuyJobView();

 private:
  void onShown() override;
  void myUpdate() override;
  void onRelease(const Touch& touch) override;
  void onTap(Point at) override;
  void onBackKey() override;

  void initother();
  void upvalue();
  void showPage();

  void tapSide(core::PostSide side);
  void tapTier(int tier);
  void tapSlot(int slot);
  void tapBuy();

  void showisendmenu();
  void SureIsPressed();
  void CancelIsPressed();

  void showLesson();
  void tapLesson(Point at);

  PostPage page_;
  std::optional<int> open_tier_;  // as of the last reply
  ResourceBar& wealth_ = add<ResourceBar>({0, 0, 2});
  PostBoard& board_ = add<PostBoard>({0, 0, 2});
  Node& offer_ = add({0, 0, 3});
  Guide& guide_ = add<Guide>(Guide::kUsualPlace);
  Ref<ConfirmBox> confirmmenu_;
  Ref<Armature> scrollanim_;
};

}  // namespace screens::growth
