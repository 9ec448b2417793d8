/*
 * Works out what a handbook tab lists, how many grid rows it takes and which of its entries are
 * collected. Items and skills come from fixed spans of table rows, generals and equipment from a
 * list by kind. The collected flags live in four state arrays, picked by category and read by the
 * entry's index.
 */
#include "screens/growth/handbook/shelves.h"

#include "core/checked.h"
#include "core/rules/handbook.h"
#include "core/state/growth.h"

namespace screens::growth {
namespace {

// No group of the tables is longer.
constexpr int kMostEntries = 200;

// An end mark can cut the list short, so the result may hold fewer than rows.count entries.
std::vector<core::Entry> entriesIn(core::RowSpan rows, int column) {
  std::vector<core::Entry> entries;
  for (int i = 0; i < rows.count; ++i) {
    const core::Entry entry(rows.first + i, column);
    if (entry.endsList()) break;
    entries.push_back(entry);
  }
  return entries;
}

int listedCount(const Shelf& shelf) {
  switch (shelf.category) {
    case Category::Generals: return core::at(state::h_cur_hero, shelf.tab);
    case Category::Equipment: return core::at(state::h_cur_equip, shelf.tab);
    case Category::Items: return core::at(core::kHandbookItems, shelf.tab).count;
    case Category::Skills: return core::at(core::kHandbookSkills, shelf.tab).count;
  }
  return 0;
}

}  // namespace

std::vector<core::Entry> Shelf::entries() const {
  if (category == Category::Items) return entriesIn(core::at(core::kHandbookItems, tab), core::kItemColumn);
  if (category == Category::Skills)
    return entriesIn(core::at(core::kHandbookSkills, tab), core::kSkillColumn);
  // Tabs count from 0 here, but list is given numbers from 1.
  return core::Entry::list(category == Category::Generals ? core::Kind::General : core::Kind::Equipment,
                           tab + 1);
}

int Shelf::gridRows() const {
  // Rounds up to whole rows: 9 entries give (9 + 3) / 4 = 3, and none give 0.
  return (std::clamp(listedCount(*this), 0, kMostEntries) + kGridColumns - 1) / kGridColumns;
}

Variants Shelf::variants(int index) const {
  Variants found{};
  for (int i = 0; i < std::ssize(found); ++i) {
    // Each entry owns five flags in a row, so entry 2 reads flags 10 to 14.
    const int64_t flag = index * std::ssize(found) + i;
    found[i] = category == Category::Generals ? core::at(state::d1_num, flag) : core::at(state::d2_num, flag);
  }
  return found;
}

bool Shelf::collected(int index) const {
  if (category == Category::Items) return core::at(state::d3_num, index);
  if (category == Category::Skills) return core::at(state::d4_num, index);
  // One collected variant is enough.
  return variants(index) != Variants{};
}

}  // namespace screens::growth
