// The dialog in which grades and elements are left out of a list, and its order is chosen.
#pragma once

#include "screens/common/panel.h"
#include "screens/common/picker/ordering.h"

namespace screens {

// It opens on the filters in force, and changes only its own copy of them. Its owner closes it.
class FilterDialog : public Panel {
 public:
  FilterDialog(Callback confirm, const Callback& cancel);

  const Filters& pending() const { return pending_; }

 private:
  void addColumn(int column);
  void tick(int column, int row);
  bool ticked(int column, int row) const;
  void showMarks();

  Filters pending_ = Filters::inForce();
  Node& marks_ = add({0, 0, 1});
};

}  // namespace screens
