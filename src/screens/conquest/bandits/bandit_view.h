// The six bandit lairs: an overview of them, and the marches inside the one that has been entered.
#pragma once

#include "screens/common/lord_header.h"
#include "screens/common/screen.h"
#include "screens/conquest/bandits/lair_overview.h"
#include "screens/conquest/bandits/lair_steps.h"

namespace screens::conquest {

class BanditView : public Screen {
 public:
  BanditView();

 private:
  enum class Mode { Overview, Inside, Reward, Granary, Gift, Battle };
  enum Layer { kReentryZ = 6, kStepsZ = 10, kGiftZ = 14, kGranaryZ = 15, kRewardZ = 20 };

  void onShown() override;
  void myUpdate() override;
  void onTap(Point at) override;
  void onBackKey() override;

  int showlair() const { return overview_->showlair(); }
  // Closes whatever dialog or battle belonged to the mode before.
  void setMode(Mode mode);

  void onLairs();
  void onEntry();
  void countDown();
  void askForLairs();
  void EnterIsPressed();
  void showmenubt2();
  void Enter2IsPressed();
  void XIsPressed();

  // marches.cpp
  void GoIsPressed(int step);
  void attackLeader();
  bool canFeedMarch();
  void sendStep(int step);
  void onStep();
  void TASKGET();
  void tellRations();
  void showd();
  void SureIsPressed();
  void showd2();
  void useGranary();
  void showd3();
  void GetGiftPressed();
  void showmenufight();
  void closefight();

  ResourceBar& resources_ = add<ResourceBar>({0, 0, 2});
  Ref<LairOverview> overview_;  // from the first reply on
  Ref<LairSteps> steps_;        // in every mode but the overview
  Ref<Node> dialog_;
  Ref<Node> stage_;
  Mode bandmode_ = Mode::Overview;
  int bandstep_ = 0;        // the step that was last sent
  bool rewarding_ = false;  // a result's scroll is open
};

}  // namespace screens::conquest
