// The handbook: how much of each category the lord has collected, a page for each, and a card for each entry.
#pragma once

#include "screens/common/screen.h"
#include "screens/growth/handbook/detail_card.h"
#include "screens/growth/handbook/list_page.h"

namespace screens::growth {

class HandbookView : public Screen {
 public:
  HandbookView();

 private:
  void onShown() override;
  void myUpdate() override;
  void onRelease(const Touch& touch) override;
  void onTap(Point at) override;

  void initvariable();
  void openCategory(Category category);
  void chooseTab(int tab);
  void askForList(Category category, int tab);
  void closeList();
  void showmenu(int index);
  void SureIsPressed();

  int cursub_ = 0;  // the tab that was last asked for
  Ref<Menu> summary_;
  Ref<ListPage> list_;
  Ref<DetailCard> cardmenu_;
};

}  // namespace screens::growth
