// The page of one category: its tabs, and a grid of its entries with a lock on those never owned.
#pragma once

#include <optional>

#include "screens/common/picker/tab_strip.h"
#include "screens/growth/handbook/shelves.h"

namespace screens::growth {

class ListPage : public Node {
 public:
  ListPage(Category category, std::function<void(int tab)> tab_tapped);

  const Shelf& shelf() const { return shelf_; }
  const core::Entry& entry(int index) const { return entries_.at(index); }

  // The tab's flags have arrived.
  void showTab(int tab);
  void setLive(bool live);

  // The grid learns of a tap before the screen does, but only its row. This forgets the row, and gives the
  // entry in it at that x, if there is one.
  std::optional<int> takePick(float x);

 private:
  void buildRow(Node& cell, int row) const;

  Shelf shelf_;
  std::vector<core::Entry> entries_;
  std::optional<int> picked_row_;
  TabStrip& subtable_;
  Table& gridtable_;
};

}  // namespace screens::growth
