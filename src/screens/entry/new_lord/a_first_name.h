// The new player's screen: three short scenes, then the choice of a faction and a nickname.
#pragma once

#include "engine/input_box.h"
#include "screens/common/screen.h"

namespace screens::entry {

class AFirstName : public Screen {
 public:
  AFirstName();

 private:
  void initbg();
  InputBox& addBox(Point at, InputOptions options);
  void playIntro(size_t scene);

  void onShown() override;
  void myUpdate() override;
  void onVerdict();

  void SureIsPressed();
  void CancelIsPressed();
  void onRelease(const Touch& touch) override;
  void choose(int chosen);
  void onBackKey() override;

  int faction = 0;
  Sprite& cover_ = addSprite("Background/whitebackground.png", {kScreenCentre, 38});
  Sprite& highlight_;
  Sprite& heroes_;
  InputBox& nickBox = addBox({240, 174}, {.size = {180, 30}, .placeholder = "输入昵称", .limit = 6});
  InputBox& inviteBox = addBox({300, 216}, {.size = {180, 26}, .placeholder = "输入邀请码", .limit = 8});
};

}  // namespace screens::entry
