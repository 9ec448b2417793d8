// The shop: boxes that keys open, props and packs for ingots or rations, and ingots for money.
#pragma once

#include "engine/table.h"
#include "screens/common/lord_header.h"
#include "screens/common/screen.h"
#include "screens/shop/store/box_ring.h"
#include "screens/shop/store/recharge_page.h"
#include "screens/shop/store/stone_dialog.h"
#include "screens/shop/store/wish_choice.h"

namespace screens::shop {

class ShopView : public Screen {
 public:
  ShopView();

 private:
  // From `Ring` on, the only way out is to draw.
  enum class State { Lists, Recharge, Confirmation, Ring, Drawn, Stones, Wish };

  // What is shown.
  void initvariable();
  void addTab(Node& cell, int index) const;
  void addRow(Node& cell, int index) const;
  void showTab(core::Shelf tab);
  void enter(State state);
  void openLid(std::string_view movement);
  void showmenubuy(int row);
  void showmenubuy2();
  void showmenupay();
  void showmenuopen();
  void showmenu2();
  void showmenuqidao(Stone stone);
  void showmenu();

  // What each reply does.
  void onShown() override;
  void myUpdate() override;
  void onBoxOpened();

  // What each touch does.
  Claim onPress(const Touch& touch) override;
  void onTap(Point at) override;
  void onBackKey() override;
  void tapTab(int index);
  void tapRow(int row, float x);
  void tapPrayerIcon();
  void PayIsPressed();
  void BuyIsPressed(int row);
  void openBox();
  void ChouIsPressed();
  void pray();
  void XIsPressed();
  void X3IsPressed();
  void X4IsPressed();

  bool mayLeave() const { return panel_state_ <= State::Confirmation; }

  ResourceBar& resources_ = add<ResourceBar>({0, 0, 2});
  // From the first reply on.
  Ref<Table> tab_table_;
  Ref<Table> item_table_;
  Ref<Button> recharge_button_;

  State panel_state_ = State::Lists;
  core::Shelf cur_tab_ = core::Shelf::Boxes;
  std::optional<int> sel_index_;  // the row that the present touch has tapped
  core::Box box_;
  Stone stone_kind_ = Stone::Small;

  Ref<BoxRing> ring_menu_;
  Ref<RechargePage> pay_menu_;  // only hidden when it closes, as a payment may still be under way
  // Each of these belongs to one state, and goes with it.
  Ref<WishChoice> wish_menu_;
  Ref<Panel> dialog_;
};

}  // namespace screens::shop
