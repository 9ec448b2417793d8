// What the shop asks before it sells an article or opens a box.
#pragma once

#include "core/rules/shop.h"
#include "screens/common/confirm_box.h"

namespace screens::shop {

class PurchaseDialog : public ConfirmBox {
 public:
  PurchaseDialog(const ConfirmOptions& options, const core::Article& article);
};

class BoxDialog : public ConfirmBox {
 public:
  BoxDialog(const ConfirmOptions& options, core::Box box);
};

}  // namespace screens::shop
