// The events screen: a strip of seven tabs, a line that explains the chosen one, and that tab's page.
#pragma once

#include <array>

#include "screens/common/picker/tab_strip.h"
#include "screens/common/screen.h"
#include "screens/shop/holiday/page.h"

namespace screens::shop {

class HolidayView : public Screen {
 public:
  static constexpr int kTabCount = 7;

  HolidayView();

  // Whether the page may act: no request is under way and no dialog is open.
  bool idle() const { return !busy() && !dialogOpen(); }
  void refreshHeader();
  // The card of the prize that has just been won.
  void showmenu();

 private:
  void onShown() override;
  void onExit() override;
  void myUpdate() override;
  Claim onPress(const Touch& touch) override;
  void onTap(Point at) override;

  void initvariable();
  void askForTab();
  void showState(int tab);
  void tabTapped(int tab);
  void XIsPressed();
  bool built() const { return static_cast<bool>(tab_table_); }
  Page& page() const { return *pages_[cur_tab_]; }
  bool dialogOpen() const { return card_ || (built() && page().hasDialog()); }

  int cur_tab_ = 0;
  Ref<Label> header_;
  Ref<TabStrip> tab_table_;
  std::array<Ref<Page>, kTabCount> pages_;
  Ref<Panel> card_;
};

}  // namespace screens::shop
