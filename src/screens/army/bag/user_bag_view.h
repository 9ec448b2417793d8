// The bag: what the lord owns, in three lists, and the rewards for the size of his collection.
#pragma once

#include <optional>

#include "screens/army/bag/cards.h"
#include "screens/army/bag/decompose_dialog.h"
#include "screens/army/bag/main_menu.h"
#include "screens/army/bag/rewards_panel.h"
#include "screens/common/picker/picker.h"

namespace screens::army {

class UserBagView : public Screen {
 public:
  UserBagView();

 private:
  void onShown() override;
  void onExit() override;
  void myUpdate() override;
  void onTap(Point at) override;

  void showMainMenu();
  void openPage(BagPage page);
  void askForList(int category);
  void showRewards();
  void showList();
  void buildRow(Node& cell, int row) const;
  void closePage();

  void unitRowTapped(int row, Point at);
  void itemRowTapped(int row, Point at);
  template <class Card>
  Ref<Card> showCard();
  void showhero();
  void showequip();
  void showres(int row);
  void D11IsPressed();
  void stepBack();

  void useItem(int row);
  void askToDecompose(int row);
  void SureIsPressed();
  void XIsPressed();
  void finishDecomposing();
  void removeOne(int row);
  void closeOverlay();

  BagPage page_ = BagPage::None;  // the one that is open, or asked for
  int category_ = 0;
  // The row that a card or the dialog is about, from its tap until that closes.
  std::optional<int> selected_;

  Ref<MainMenu> main_menu_;  // hidden while a page is open
  Ref<RewardsPanel> rewards_;
  Ref<Picker> picker_;
  // What lies over the picker, and the same node by its kind.
  Ref<Node> overlay_;
  Ref<BagGeneralCard> general_card_;
  Ref<DecomposeDialog> decompose_dialog_;
};

}  // namespace screens::army
