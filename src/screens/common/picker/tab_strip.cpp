/*
 * A sideways table with one cell for each tab. A tap changes nothing here: it goes to the owner,
 * who calls `choose`, and the refresh there rebuilds the cells with the new choice.
 */
#include "screens/common/picker/tab_strip.h"

namespace screens {

// The build callback reads `chosen_`, which is set only after the base class is constructed, so it
// must not run before then. With `first_is_lit` the comparison is turned round: the chosen tab
// gets picture 1 and the others picture 2.
TabStrip::TabStrip(const TabStripOptions& options)
    : Table({.view = {options.width, 55},
             .cell = {options.tab_width, 55},
             .flow = Flow::Right,
             .count = [tabs = options.tabs] { return static_cast<int>(tabs.size()); },
             .build = [this, tabs = options.tabs, swapped = options.first_is_lit](
                          Node& cell, int i) { buildTab(cell, tabs[i], (i == chosen_) != swapped); },
             .tapped =
                 [this, tapped = options.tapped](int tab) {
                   if (tab != chosen_) tapped(tab);
                 }}),
      chosen_(options.chosen) {}

void TabStrip::choose(int tab) {
  chosen_ = tab;
  refresh();
}

void TabStrip::buildTab(Node& cell, std::string_view name, bool second_picture) {
  cell.addSprite(fmt::format("Button/{}{}.png", name, second_picture ? 2 : 1),
                 {cell.size().width / 2, 0, 0, anchor::kBottom});
}

}  // namespace screens
