// The conquest screen: attacking other lords, taking their captives and stealing from their camps.
#pragma once

#include "core/state/handover.h"
#include "screens/common/guide.h"
#include "screens/common/lord_header.h"
#include "screens/common/pill_dialog.h"
#include "screens/common/screen.h"
#include "screens/conquest/fight/captive_camp.h"
#include "screens/conquest/fight/capture_panel.h"
#include "screens/conquest/fight/target_list.h"

namespace screens::conquest {

class FightView : public Screen {
 public:
  FightView();

  void onShown() override;

 private:
  enum class Mode {
    List,
    Card,
    Result,
    Report,
    Capture,
    Camp,
    Steal,
    Truce,
    Replay,
    StaminaPills,
    EnergyPills,
    LevelUp
  };

  static constexpr int kPanelZ = 5;

  // The frame: fight_view.cpp.
  void initbg();
  void refreshHeader();
  void setMode(Mode mode);
  template <class T, class... Arguments>
  T& openPanel(Mode mode, Arguments&&... arguments) {
    setMode(mode);
    T& panel = open<T>(kPanelZ, std::forward<Arguments>(arguments)...);
    panel.setTouchable(!state::isteach);
    panel_ = panel;
    return panel;
  }
  void myUpdate() override;
  void react();
  void onTargets();
  void choose(int row);
  void reopenCard();
  void returnToList();
  void onPills(PillKind kind);
  void onPillUsed(PillKind kind);
  void closePills();
  void onRelease(const Touch& touch) override;
  void onTap(Point at) override;
  void onBackKey() override;
  void SureIsPressed();

  // From the card to the result: attack.cpp.
  void finghtenter();
  void UpIsPressed1();
  void finghttruce();
  void onAttackResult();
  void fightend();
  void showmenufight();
  void closefight();
  void showResult();
  void uplevel();
  bool clicked();
  void UpLvIsPressed();
  void UpIsPressed2();
  void UpIsPressed7();
  void news();

  // Captives, to take or to steal from: captives.cpp.
  void UpIsPressed3();
  void captrue();
  void tapCandidate(Point at);
  void onCapture();
  void UpIsPressed5();
  void askForCamp();
  void finghtsteal();
  void countDown();
  void ButUpIsPressed(int slot);
  void finghtsteale();

  // teaching.cpp
  void beginLesson();
  void tapLesson(Point at);
  void concludeLesson();

  bool idleIn(Mode mode) const { return fightmode_ == mode && !busy(); }
  // A reply about the target opens nothing when none is chosen, nor over a battle.
  bool heedsTarget() const { return chosentarget_ >= 0 && fightmode_ != Mode::Replay; }
  Target target() const { return Target::inRow(chosentarget_); }
  Gains gains() const;
  Callback pressing(void (FightView::*handler)()) { return std::bind_front(handler, this); }

  ResourceBar& resources_ = add<ResourceBar>({0, 0, 3});
  LordHeader& header_ = add<LordHeader>({0, 0, 3});
  Sprite& title_ = addSprite("Title/zhengfa.png", {240, 602, 3});
  Guide& guide_ = add<Guide>(Guide::kUsualPlace);
  Ref<TargetList> list_;  // from the first reply on
  Ref<Panel> panel_;      // the mode's own, which goes with it
  Ref<Panel> result_;     // outlasts the replay, the report, the capture panel and the level-up
  Ref<CaptiveCamp> camp_;
  Ref<CapturePanel> capture_;

  Mode fightmode_ = Mode::List;
  int chosentarget_ = -1;
  int capturerow_ = -1;
  int lossfood_ = 0;
  bool capturedone_ = false;
  Seconds since_count_ = 0;
};

}  // namespace screens::conquest
