/*
 * Draws three columns of tick boxes from one table and turns taps into changes of a pending copy
 * of the filters. Each tap goes through `tick`, which updates the copy and then redraws the marks
 * from it, so the marks cannot drift from the data. Nothing is applied here: the owner reads the
 * pending filters when its confirm callback runs.
 */
#include "screens/common/picker/filter_dialog.h"

#include <algorithm>
#include <span>

namespace screens {
namespace {

enum ColumnIndex { kGrades, kElements, kOrders, kColumnCount };

// `boxes` is the touch area in view coordinates, given as left, right, top, bottom, while `x` is
// the column's centre in the layout.
struct Column {
  int x;
  std::string_view head;
  int rows;
  std::array<std::string_view, 5> captions;
  Zone boxes;
};

constexpr int kRowHeight = 55;
constexpr std::array<Column, kColumnCount> kColumns{{
    {94, "Thing/font_pinzhi.png", 3, {"名", "良", "凡"}, {40, 90, 218, 380}},
    {240, "Thing/font_wuxing.png", 5, {"金", "木", "水", "火", "土"}, {188, 238, 218, 490}},
    {386, "Thing/font_xulie.png", 4, {"星级降", "级别降", "星级升", "级别升"}, {335, 384, 218, 438}},
}};

// Wood is listed above water, though its digit is the greater.
constexpr std::array<int, 5> kElementOfRow{0, 2, 1, 3, 4};

constexpr Point boxOf(const Column& column, int row) {
  return Panel::onScreen(column.x - 28, 555 - kRowHeight * row);
}

// The last one that is still in stays in.
void toggle(std::span<int> left_out, int index) {
  // Zero means kept in, one left out. From {0, 1, 1}, index 0 cannot be left out, as it is the
  // last zero, but index 1 can be brought back to give {0, 0, 1}.
  if (left_out[index] != 0) {
    left_out[index] = 0;
  } else if (std::ranges::count(left_out, 0) > 1) {
    left_out[index] = 1;
  }
}

}  // namespace

FilterDialog::FilterDialog(Callback confirm, const Callback& cancel) {
  addSprite("Background/bg_big474553.png", onScreen(240, 441));
  addSprite("Title/shaixuanpaixu.png", onScreen(240, 684));
  addDialogButton(*this, "Button/queding.png", onScreen(124, 214), std::move(confirm));
  addDialogButton(*this, "Button/fanhui.png", onScreen(356, 214), cancel);
  addCloseButton(*this, onScreen(450, 690), cancel);
  for (int column = 0; column < kColumnCount; ++column) addColumn(column);
  showMarks();
}

void FilterDialog::addColumn(int index) {
  const Column& column = kColumns[index];
  addSprite("Thing/shaixuantiao.png", onScreen(column.x, 460));
  addSprite(column.head, onScreen(column.x, 615));
  for (int row = 0; row < column.rows; ++row) {
    addSprite("Button/chono.png", boxOf(column, row));
    addLabel(column.captions[row], {.color = kBlack}, boxOf(column, row) + Point{54, 0});

    const Zone& zone = column.boxes;
    const float top = zone.top + static_cast<float>(kRowHeight * row);
    // The last button is cut at the zone's end. For the grades, row 2 starts at 218 + 110 = 328
    // and the zone ends at 380, so it is 52 high and not 55.
    const Size size{zone.right - zone.left, std::min<float>(kRowHeight, zone.bottom - top)};
    // The corner is turned from view into layout coordinates, then into an offset from the panel's
    // centre.
    add<Button>({flipped({zone.left, top}) - kScreenCentre, 0, anchor::kTopLeft}, size,
                [this, index, row] { tick(index, row); });
  }
}

void FilterDialog::tick(int column, int row) {
  play(sound::kCheck);
  if (column == kGrades) toggle(pending_.grades, row);
  if (column == kElements) toggle(pending_.elements, kElementOfRow[row]);
  // The row number is itself the value of the order, so the captions in that column must keep to
  // the numbering of `Order`. Choosing one replaces the other.
  if (column == kOrders) pending_.order = Order{row};
  showMarks();
}

bool FilterDialog::ticked(int column, int row) const {
  if (column == kOrders) return pending_.order == Order{row};
  return (column == kGrades ? pending_.grades[row] : pending_.elements[kElementOfRow[row]]) == 0;
}

void FilterDialog::showMarks() {
  marks_.removeChildren();
  for (int column = 0; column < kColumnCount; ++column) {
    for (int row = 0; row < kColumns[column].rows; ++row) {
      if (ticked(column, row)) marks_.addSprite("Button/choyes.png", boxOf(kColumns[column], row));
    }
  }
}

}  // namespace screens
