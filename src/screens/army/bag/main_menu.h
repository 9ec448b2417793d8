// The bag's first page: the collection and the three lists, each with its count and its button.
#pragma once

#include "screens/common/toolkit.h"

namespace screens::army {

// The values of the three lists are those that `Bag_Str` keeps.
enum class BagPage { None, Generals, Equipment, Items, Rewards };

constexpr bool isList(BagPage page) { return page != BagPage::None && page != BagPage::Rewards; }

class MainMenu : public Menu {
 public:
  explicit MainMenu(const std::function<void(BagPage)>& pressed);
};

}  // namespace screens::army
