// The events screen: a strip of seven tabs, a line that explains the chosen one, and that tab's page.
#pragma once

#include "screens/common/picker/tab_strip.h"
#include "screens/common/screen.h"
#include "screens/shop/holiday/page.h"

namespace screens::shop {

class HolidayView : public Screen {
 public:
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
  void showTab();
  void tabTapped(int tab);
  void XIsPressed();
  bool dialogOpen() const { return card_ || (page_ && page_->hasDialog()); }

  int cur_tab_ = 0;
  Ref<Label> header_;
  Ref<TabStrip> tab_table_;
  Ref<Page> page_;
  Ref<Panel> card_;
};

}  // namespace screens::shop
