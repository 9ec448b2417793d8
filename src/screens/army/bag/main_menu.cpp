/*
 * Lays out one strip for each entry of a table and hands the page of a pressed button to the
 * caller's function. The counts are read once, as the menu is made, so the bag's summary must have
 * arrived by then.
 */
#include "screens/army/bag/main_menu.h"

#include "core/state/army.h"
#include "screens/common/panel.h"
#include "screens/common/shadowed_label.h"

namespace screens::army {
namespace {

struct Row {
  BagPage page;
  std::string_view name;  // of its icon and its caption
  // Null for a row without a count line, as for the items.
  const int* count;
  int y;
  int button_y;
};

constexpr Row kRows[] = {{BagPage::Rewards, "shoujidu", &state::tolnum, 606, 605},
                         {BagPage::Generals, "jiangling", &state::heronum, 464, 460},
                         {BagPage::Equipment, "zhuangbei", &state::equipnum, 322, 317},
                         {BagPage::Items, "wupin", nullptr, 180, 174}};

constexpr Face kChest{"Button/btbox_nor.png", "Button/btbox_pre.png"};

}  // namespace

MainMenu::MainMenu(const std::function<void(BagPage)>& pressed) {
  for (const Row& row : kRows) {
    addSprite("Background/bag_bg.png", {240, row.y});
    addSprite(fmt::format("Thing/icon_{}.png", row.name), {90, row.y});
    addSprite(fmt::format("Thing/font_{}.png", row.name), {140, row.y, 0, anchor::kBottomLeft});
    if (row.count) {
      add<ShadowedLabel>({140, row.y - 30, 0, anchor::kBottomLeft}, fmt::format("已收集:{}", *row.count),
                         TextStyle{.size = 18});
    }
    const Face look = isList(row.page) ? face::kWide : kChest;
    // Each button holds its own copy of `pressed`, since the parameter is a reference that need
    // not outlive the constructor.
    addButton(look.normal, look.pressed, {365, row.button_y}, [pressed, page = row.page] { pressed(page); });
    if (isList(row.page)) addSprite("Button/chakan.png", {365, row.y + 2});
  }
}

}  // namespace screens::army
