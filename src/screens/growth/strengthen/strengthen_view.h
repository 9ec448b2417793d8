// The screen that raises one general or piece of equipment, `Streng`: its level, its loyalty or spirit, and
// its stars. It returns to the list of the bag, or the slot of the army, that opened it.
#pragma once

#include "screens/common/guide.h"
#include "screens/common/lord_header.h"
#include "screens/common/screen.h"
#include "screens/growth/strengthen/material_panel.h"

namespace screens::growth {

class StrengthenView : public Screen {
 public:
  StrengthenView();

 private:
  enum class Raising { None, Experience, Loyalty, Stars };

  void onShown() override;
  void onExit() override;
  void myUpdate() override;
  Claim onPress(const Touch& touch) override;
  void onMove(const Touch& touch) override;
  void onRelease(const Touch& touch) override;
  void onCancel() override;
  void onTap(Point at) override;
  void onBackKey() override;
  void goBack();

  // What is shown.
  void initbg();
  void build();
  void showObject();
  void showBar(std::string_view face);
  void showStarPreview();
  void showGain(std::string_view text);

  // Choosing, in "raising.cpp".
  void tapType(Point at);
  void chooseType(Raising type);
  bool refusedAtTop(Raising type);
  void openPanel();
  void closePanel();
  void acceptPanel();
  void cancelPanel();
  void Bt1IsPressed();
  void Bt3IsPressed();
  void sendExperience();
  void sendLoyalty();
  void sendStar();

  // In "teaching.cpp".
  void beginLesson();
  void showLesson();
  void tapLesson(Point at);
  void endLesson();

  const core::Good good_;
  const Subject& subject_;
  Raising uptype_ = Raising::None;
  core::Portions usenum_{};
  bool viewbuilt_ = false;

  ResourceBar& wealth_ = add<ResourceBar>({0, 0, 2});
  Sprite& marker_ = addSprite("", {0, 0, 4});
  Node& object_ = add({0, 0, 5});
  Menu& menu_ = add<Menu>({kScreenCentre, 5});
  Sprite& bar_face_ = addSprite("", {240, subject_.bar_y, 7});
  Ref<AtlasLabel> total_;  // of the choice that waits on the bar
  Label& text_ = addLabel("", {.size = 18, .color = {175, 250, 255}, .align = Align::Left, .fit = 354},
                          {98, 237, 7, anchor::kTopLeft});
  Guide& guide_ = add<Guide>(Guide::kUsualPlace);
  Ref<MaterialPanel> panelmenu_;
};

// The faces of the material bar.
namespace bar {
constexpr std::string_view kEmpty = "Thing/qianghua1.png";
constexpr std::string_view kFilled = "Thing/qianghua2.png";
constexpr std::string_view kEnough = "Thing/qianghua3.png";
constexpr std::string_view kTooFew = "Thing/qianghua4.png";
}  // namespace bar

constexpr std::string_view kChooseAType = "请先选择右上方提升类型!";

}  // namespace screens::growth
