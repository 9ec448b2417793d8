// The strip of cities, and the six tasks of the city that is shown.
#pragma once

#include "engine/table.h"
#include "screens/common/screen.h"

namespace screens::conquest {

// The city that the campaign has reached, whatever the server calls it.
int currentCity();

class TaskBoard : public Node {
 public:
  TaskBoard(const Screen& screen, std::function<void(int task)> on_go);

  bool finished(int task) const;

  // Leaves the cells as they are, until they are next built.
  void selectCurrentCity() { showcity_ = currentCity(); }
  // Moves on to the current city, unless it is shown already.
  void followCampaign();
  // While a dialog is open, no button is lit.
  void setCovered(bool covered);
  void setListsTouchable(bool touchable);

 private:
  void buildCity(Node& cell, int city) const;
  void buildTask(Node& cell, int task) const;
  void tapCity(int city);

  const Screen& screen_;
  std::function<void(int task)> on_go_;
  int showcity_ = currentCity();
  bool covered_ = false;
  Table& citytable_;
  Table& tasktable_;
};

}  // namespace screens::conquest
