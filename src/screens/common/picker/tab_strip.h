// The row of category tabs above a list.
#pragma once

#include <array>
#include <span>

#include "engine/table.h"
#include "screens/common/toolkit.h"

namespace screens {

// A tab named "wuqi" shows "Button/wuqi1.png", and "Button/wuqi2.png" while it is the chosen one.
using TabNames = std::span<const std::string_view>;

constexpr std::array<std::string_view, 5> kFactionTabs{"shuguo", "weiguo", "wuguo", "qunxiong", "zaiye"};
constexpr std::array<std::string_view, 4> kEquipmentTabs{"wuqi", "fangju", "zuoqi", "shipin"};

struct TabStripOptions {
  TabNames tabs;
  int chosen = 0;
  float tab_width = 102;
  float width = 432;
  // For tabs whose pictures are numbered the other way round.
  bool first_is_lit = false;
  // For any tab but the chosen one. The owner calls `choose` if he agrees.
  std::function<void(int tab)> tapped;
};

class TabStrip : public Table {
 public:
  static constexpr Point kUsualPosition{23, 632};

  explicit TabStrip(const TabStripOptions& options);

  int chosen() const { return chosen_; }
  // Lights that tab. The strip stays where it was scrolled to.
  void choose(int tab);

 private:
  static void buildTab(Node& cell, std::string_view name, bool second_picture);

  int chosen_;
};

}  // namespace screens
