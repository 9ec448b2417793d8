// The page on which the boss's merit buys things, in six categories.
#pragma once

#include "engine/table.h"
#include "screens/common/panel.h"
#include "screens/common/screen.h"

namespace screens::events {

class MeritExchange : public Panel {
 public:
  // `cardbuilt` outlives the page: an ornament sounds otherwise on the first card of a visit.
  MeritExchange(Screen& screen, bool& cardbuilt);

  // The answers to its two requests.
  void showdh();
  void onExchanged();

  bool idle() const { return !screen_.busy() && !dialog_; }

 private:
  void buildOffer(Node& cell, int index);
  void pickCategory(int category);
  void pickOffer(int row);
  void showmenubuy2();
  void BuyIsPressed();
  void X2IsPressed();
  void showmenu();
  void XIsPressed();
  void setDialog(Ref<Panel> dialog);

  Screen& screen_;
  bool& cardbuilt_;
  int exchangetab_ = 0;
  int pickitem_ = -1;  // kept until the exchange has been answered
  AtlasLabel& merit_;
  Table& tabtable_;
  Table& itemtable_;
  Ref<Panel> dialog_;  // the confirmation or the reward card
};

}  // namespace screens::events
