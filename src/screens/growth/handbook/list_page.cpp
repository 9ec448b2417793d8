/*
 * Shows one category as a strip of tabs above a grid of entries. The constructor leaves both
 * hidden, and showTab fills `entries_` from the shelf and reveals them. The table builds its cells
 * through buildRow and reports a tap by row only; the row waits in `picked_row_` until takePick
 * joins it with the x of the touch. Both sides count entries alike, as row times columns plus
 * column.
 */
#include "screens/growth/handbook/list_page.h"

#include <utility>

#include "screens/common/shadowed_label.h"

namespace screens::growth {
namespace {

constexpr std::array<std::string_view, 2> kItemTabs{"xiaohao", "qita"};
constexpr std::array<std::string_view, 2> kSkillTabs{"jiangling", "zhuangbei"};

struct PageLook {
  std::string_view title;
  TabNames tabs;
  float tab_width;
};

// lookOf uses the category's value as the index, so the order must follow Category.
constexpr std::array<PageLook, kCategories> kLooks{{
    {"Title/jianglingtujian.png", kFactionTabs, 102},
    {"Title/zhuangbeitujian.png", kEquipmentTabs, 102},
    {"Title/wupintujian.png", kItemTabs, 216},
    {"Title/jinengtujian.png", kSkillTabs, 216},
}};

const PageLook& lookOf(Category category) { return kLooks[static_cast<int>(category)]; }

// Tabs 0 to 3 can be seen with the strip at its start; from tab 4 on, showTab leaves the strip
// where it is.
constexpr int kTabsInView = 4;

// Where the second, third and fourth columns begin, on the screen.
constexpr std::array<float, kGridColumns - 1> kColumnEdges{136, 240, 344};

constexpr Color kLockedName{155, 235, 235};
constexpr Color kLockedShadow{95, 155, 165};

}  // namespace

// The table's callbacks use `shelf_` and `picked_row_`. Both are declared before the table, so
// they exist by the time it is made.
ListPage::ListPage(Category category, std::function<void(int tab)> tab_tapped)
    : shelf_{category},
      subtable_(add<TabStrip>({TabStrip::kUsualPosition, 1},
                              TabStripOptions{.tabs = lookOf(category).tabs,
                                              .tab_width = lookOf(category).tab_width,
                                              .tapped = std::move(tab_tapped)})),
      gridtable_(addTable(*this, {27, 90, 1},
                          {.view = {424, 530},
                           .cell = {424, 116},
                           .count = [this] { return shelf_.gridRows(); },
                           .build = [this](Node& cell, int row) { buildRow(cell, row); },
                           .tapped = [this](int row) { picked_row_ = row; }})) {
  addSprites({{"Background/bg_big474678.png", {240, 420}},
              {"Button/thing_x.png", {451, 733}},
              {lookOf(category).title, {240, 728}},
              {"Background/newst1.png", {240, 660}}});
  subtable_.hide();
  gridtable_.hide();
}

void ListPage::showTab(int tab) {
  // The order matters: the shelf needs the tab before it can give the entries, and the grid reads
  // the new entries when it reloads.
  shelf_.tab = tab;
  entries_ = shelf_.entries();
  subtable_.choose(tab);
  // Back to the start of the strip, unless that would hide the chosen tab.
  if (tab < kTabsInView) subtable_.reload();
  gridtable_.reload();
  subtable_.show();
  gridtable_.show();
}

void ListPage::setLive(bool live) {
  subtable_.setTouchable(live);
  gridtable_.setTouchable(live);
}

std::optional<int> ListPage::takePick(float x) {
  // Reading the row also clears it, so one tap gives one pick at most.
  const std::optional<int> row = std::exchange(picked_row_, std::nullopt);
  if (!row) return std::nullopt;
  // The column is the number of edges at or to the left of x. At x 250 two edges are passed, so a
  // tap in row 3 means column 2 and index 14.
  const auto column = std::ranges::count_if(kColumnEdges, [x](float edge) { return x >= edge; });
  const int index = *row * kGridColumns + static_cast<int>(column);
  // The last row may be only partly filled, and a tap on an empty place in it gives nothing.
  return core::inRange(entries_, index) ? std::optional(index) : std::nullopt;
}

void ListPage::buildRow(Node& cell, int row) const {
  for (int column = 0; column < kGridColumns; ++column) {
    const int index = row * kGridColumns + column;
    // Once one index is past the end, the rest of the row is too.
    if (!core::inRange(entries_, index)) return;
    const bool locked = !shelf_.collected(index);
    const int x = 9 + 104 * column;
    cell.addSprite(entries_[index].smallPicture(), {x, 19, 0, anchor::kBottomLeft});
    if (locked) {
      cell.addSprite("Handbook/lock_handbook.png", {x, 19, 0, anchor::kBottomLeft});
      // The pale name would not read on paper.
      cell.addSprite("Handbook/locked_name.png", {x + 47, 10});
    }
    // A locked entry changes both colours of its name, to suit the plate put beneath it; others
    // are black with a white shadow.
    cell.add<ShadowedLabel>({x + 46, 11}, entries_[index].name(),
                            TextStyle{.color = locked ? kLockedName : kBlack, .fit = 88},
                            Shadow{locked ? kLockedShadow : kWhite});
  }
}

}  // namespace screens::growth
