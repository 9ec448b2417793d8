// Interior affairs: each token pays for an order, which may bring a general, rations or equipment.
#pragma once

#include <optional>

#include "screens/common/guide.h"
#include "screens/common/lord_header.h"
#include "screens/common/screen.h"
#include "screens/shop/interior/order_board.h"

namespace screens::shop {

class InteriorView : public Screen {
 public:
  InteriorView();

 private:
  void onShown() override;
  void myUpdate() override;
  void onRelease(const Touch& touch) override;
  void onTap(Point at) override;
  void onBackKey() override;

  void initvariable();
  void showWealth();
  void spendToken();

  void SureIsPressed();
  void showResult();
  void showd();
  void showmenu();
  void showd2();
  void spendDecree();
  void CancelIsPressed();
  // In place of whatever was open. The orders rest until it is closed.
  void setPanel(Node& panel);
  void closePanel();

  // In teaching.cpp.
  void showLesson();
  void tapLesson(Point at);
  void playOrder();

  ResourceBar& wealth_ = add<ResourceBar>({0, 0, 2});
  LordHeader& header_ = add<LordHeader>({0, 0, 2});
  Menu& order_menu_ = add<Menu>({kScreenCentre, 3});
  Guide& guide_ = add<Guide>(Guide::kUsualPlace);
  Ref<OrderBoard> board_;  // from the first reply on
  Ref<Node> panel_;        // the scroll, the reward card or the decree dialog
  // The decree dialog's use button keeps the look with which it first opened.
  std::optional<bool> use_is_lit_;
};

}  // namespace screens::shop
