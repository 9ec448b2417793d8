/*
 * Fills the picker's cells from the parallel lists in `state`, and takes spent items out of those
 * lists.
 */
#include "screens/army/bag/rows.h"

#include "core/state/army.h"
#include "core/state/shared.h"
#include "core/tables/good.h"
#include "screens/common/picker/row.h"

namespace screens::army {

void addOwnedRow(Node& cell, int index, std::string_view in_use_mark) {
  const bool in_use = core::at(state::bag_yorn, index) != 0;
  addUnitRow(cell, index, "Button/tisheng.png", in_use);
  if (in_use) cell.addSprite(in_use_mark, {222, 14, 0, anchor::kBottomLeft});
}

void addItemRow(Node& cell, int index, ItemCategory category) {
  const core::Good item(core::at(state::bag_id, index));
  const auto addPicture = [&cell](std::string_view picture, Point at) {
    cell.addSprite(picture, {at, 0, anchor::kBottomLeft});
  };
  addRowBase(cell, index, /*highlighted=*/false, suffixOf(category));
  if (item.isSoul()) {
    addPicture("Handbook/hun2.png", {20, 9});
    addPicture("Handbook/shanliang.png", {65, 54});
  }
  // The two cases exclude each other, so their buttons share one place. Others has neither.
  if (category == ItemCategory::Consumables) addPicture("Button/shiyong3.png", {280, 22});
  if (holdsSouls(category)) addPicture("Button/fenjie.png", {280, 22});
  addPicture("Thing/num_b.png", {75, 15});
  cell.addAtlas(core::at(state::res_num, index), font::kCounter, {97, 27, 0, anchor::kCentre});

  const std::string use =
      holdsSouls(category) ? fmt::format("用于{}冲星", item.name()) : core::gbkcopy2(item.rawEffect());
  // Without a button the text may run from 116 to 406; beside one it must end at 284, about where
  // the button starts.
  const int room = category == ItemCategory::Others ? 290 : 168;
  cell.addLabel(use, {.size = 18, .color = {155, 155, 155}, .fit = room}, {116, 51, 0, anchor::kBottomLeft});
}

// With counts 3, 1, 5, index 1 leaves 3, 5 and returns true, while index 0 leaves 2, 1, 5 and
// returns false. An index outside the list changes nothing and also returns false.
bool takeOneItem(int index) {
  const int length = core::countIn(state::res_num, state::bag_num);
  if (index < 0 || index >= length) return false;
  if (state::res_num[index] > 1) {
    --state::res_num[index];
    return false;
  }
  // Ids and counts move together so that they stay paired. Levels, stars and `bag_yorn` stay put,
  // so this suits only lists of items.
  std::shift_left(state::bag_id.begin() + index, state::bag_id.begin() + length, 1);
  std::shift_left(state::res_num.begin() + index, state::res_num.begin() + length, 1);
  state::bag_num = length - 1;
  return true;
}

}  // namespace screens::army
