// The two supply packs, one at a time. A recharge opens a pack, which can then be claimed once a day.
#pragma once

#include "screens/shop/holiday/page.h"

namespace screens::shop {

class PacksPage : public Page {
 public:
  using Page::Page;

 private:
  void showState() override { showmenugetbag(); }
  void myUpdate() override;
  void onLeave() override { pack_page_ = 0; }
  void onScreenTap(Point at) override;

  void showmenugetbag();
  void GetIsPressed();

  int pack_page_ = 0;
};

}  // namespace screens::shop
