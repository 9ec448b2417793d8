// The gift packs for invitations, for recharges or of an event: the hub says which, in `state::ChangePage`.
#pragma once

#include "engine/table.h"
#include "screens/common/screen.h"
#include "screens/shop/gifts/gift_page.h"

namespace screens::shop {

class PresentView : public Screen {
 public:
  PresentView();

 private:
  void onShown() override;
  void myUpdate() override;
  void onTap(Point at) override;

  void initvariable();
  void buildRow(Node& cell, int row);
  void BtIsPressed(int row);

  GiftPage page_;
  Ref<Table> list_;
};

}  // namespace screens::shop
