/*
 * Scrolls a long list while holding nodes for just the cells in view. The cell lengths are summed
 * into starts, whose last entry is the content's length, and each scroll drops and builds cells by
 * searching them. So measuring has to come before cells are placed.
 */
#include "engine/table.h"

#include <limits>

namespace engine {

// The base is initialised before options_, so it reads its values before the move.
Table::Table(TableOptions options)
    : ScrollView(options.view, options.flow, options.bounces), options_(std::move(options)) {}

void Table::reload() { reloadAt(0); }

void Table::reloadAtEnd() { reloadAt(std::numeric_limits<float>::max()); }

void Table::reloadAt(float distance) {
  // With no cells, returning to the start builds none from the old count.
  starts_ = {0};
  scrollTo(0);
  loaded_ = true;
  cells_.clear();
  content().removeChildren();
  measure();
  setContentLength(starts_.back(), distance);
}

void Table::refresh() {
  loaded_ = true;
  // These pointers lead to children of the content, so both are emptied together.
  cells_.clear();
  content().removeChildren();
  measure();
  setContentLength(starts_.back());
}

void Table::measure() {
  const float usual = flow() == Flow::Right ? options_.cell.width : options_.cell.height;
  starts_ = {0};
  for (int i = 0, cells = options_.count(); i < cells; ++i) {
    starts_.push_back(starts_.back() + (options_.length ? options_.length(i) : usual));
  }
}

Node* Table::cell(int index) const {
  const auto found = cells_.find(index);
  return found == cells_.end() ? nullptr : found->second;
}

// The index count() gives the end of the last cell; an empty or unmeasured table gives 0.
void Table::scrollToCell(int index) { scrollTo(starts_[std::clamp(index, 0, count())]); }

void Table::advance() {
  if (!loaded_) refresh();
  ScrollView::advance();
}

// -1 before the first cell, and `count()` after the last.
int Table::indexAt(float distance) const {
  return static_cast<int>(std::ranges::upper_bound(starts_, distance) - starts_.begin()) - 1;
}

void Table::onScrolled() {
  const int first = std::max(indexAt(scrolled()), 0);
  // The half unit leaves out a cell that only touches the far edge: with cells of 140 and a view
  // of 595 scrolled to 105, 699.5 falls in cell 4, not 5.
  const int last = std::min(indexAt(scrolled() + viewLength() - 0.5F), count() - 1);
  std::erase_if(cells_, [&](const auto& entry) {
    const bool gone = entry.first < first || entry.first > last;
    if (gone) entry.second->remove();
    return gone;
  });
  for (int index = first; index <= last; ++index) {
    if (!cells_.contains(index)) buildCell(index);
  }
}

void Table::buildCell(int index) {
  const float start = starts_[index];
  const float end = starts_[index + 1];
  const bool across = flow() == Flow::Right;
  // Flowing down, cell 0 lies at the top: of 13 cells of 140, its corner is at 1820 - 140 = 1680.
  const Point corner =
      across ? Point{start, 0} : Point{0, flow() == Flow::Up ? start : contentLength() - end};
  Node& cell = content().add({corner, index});
  cell.setSize(across ? Size{end - start, options_.cell.height} : Size{options_.cell.width, end - start});
  // Recorded before build runs, so that cell(index) already finds it there.
  cells_[index] = &cell;
  options_.build(cell, index);
}

void Table::onTap(float distance) {
  const int index = indexAt(distance);
  if (options_.tapped && index >= 0 && index < count()) options_.tapped(index);
}

}  // namespace engine
