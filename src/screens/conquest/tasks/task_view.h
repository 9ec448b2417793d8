// The campaign through twelve cities, whose tasks cost energy and bring experience, rations and luck.
#pragma once

#include "screens/common/guide.h"
#include "screens/common/lord_header.h"
#include "screens/common/screen.h"
#include "screens/conquest/tasks/task_board.h"

namespace screens::conquest {

class TaskView : public Screen {
 public:
  TaskView();

 private:
  static constexpr int kDialogZ = 9;

  void onShown() override;
  void myUpdate() override;
  void onRelease(const Touch& touch) override;
  void onTap(Point at) override;
  void onBackKey() override;

  bool idle() const { return !card_ && !pills_ && !buying_ && mayLeave(); }
  bool mayLeave() const { return !stage_ && !level_up_; }

  void build();
  void refreshHeader(GaugeStarts starts = {.energy = 294});
  void GoIsPressed(int task);
  void runTask(int task);
  void onPills();
  void showd2();
  void closePills();

  // task_result.cpp
  void onResult();
  void TASKGET();
  void tellLuck();
  void tellDefeat();
  void showd();
  void SureIsPressed();
  void showmenufight();
  void closefight();
  void showLevelUp();
  void UpIsPressed();

  // task_teaching.cpp
  void showLesson();
  void tapLesson(Point at);
  void offerGift();
  void NewPressed();

  ResourceBar& resources_ = add<ResourceBar>({0, 0, 2});
  LordHeader& header_ = add<LordHeader>({0, 0, 2});
  Guide& guide_ = add<Guide>(Guide::kUsualPlace);
  Ref<TaskBoard> board_;  // from the first reply on
  Ref<Node> card_;
  Ref<Node> pills_;
  Ref<Node> stage_;
  Ref<Node> level_up_;
  Ref<Node> gift_;
  bool buying_ = false;     // a pill has been paid for, and the answer is awaited
  bool rewarding_ = false;  // a result's scroll is open
};

}  // namespace screens::conquest
