// A scrolling list that builds only the cells in view. Cells are clipped to the viewport, not to themselves.
//
//   Table& list_ = addTable(*this, {31, 90, 4}, {.view = {416, 595}, .cell = {416, 140},
//                                                .count = [] { return 13; },
//                                                .build = [this](Node& cell, int i) { buildRow(cell, i); }});
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scroll_view.h"

namespace engine {

struct TableOptions {
  Size view;
  Size cell;
  Flow flow = Flow::Down;
  bool bounces = true;
  std::function<int()> count;
  // Fills an empty cell, whose children are placed from its bottom left.
  std::function<void(Node& cell, int index)> build;
  std::function<void(int index)> tapped;
  // Only for cells of different lengths.
  std::function<float(int index)> length;
};

// It first asks for its cells on `reload`, `refresh` or its first step, so its owner can be half made.
class Table : public ScrollView {
 public:
  explicit Table(TableOptions options);

  // Builds the cells again, and returns to the start.
  void reload();
  // The same at the end: only the cells there are built, not those at the start as well.
  void reloadAtEnd();
  // Builds the cells again where they are. A drag or a glide goes on.
  void refresh();

  int count() const { return static_cast<int>(starts_.size()) - 1; }
  // Null unless that cell is in view.
  Node* cell(int index) const;
  // Brings that cell to the start of the view, as far as the content allows.
  void scrollToCell(int index);

 protected:
  void advance() override;
  void onScrolled() override;
  void onTap(float distance) override;

 private:
  void reloadAt(float distance);
  void measure();
  int indexAt(float distance) const;
  void buildCell(int index);

  TableOptions options_;
  std::vector<float> starts_{0};  // of each cell, and then the end of the last
  std::map<int, Node*> cells_;
  bool loaded_ = false;
};

inline Table& addTable(Node& parent, Place place, TableOptions options) {
  return parent.add<Table>(place, std::move(options));
}

}  // namespace engine
