// The choice between the small and the large prayer stone. Either can be bought on the spot.
#pragma once

#include "core/protocol/requests/shop.h"
#include "screens/common/offer_dialog.h"

namespace screens::shop {

using Stone = request::Pray::Stone;

int32_t itemOf(Stone stone);

struct StoneOptions {
  std::function<void(Stone)> use;  // called only for a stone that he has
  Callback on_buy;                 // whether or not he could pay
  Callback close;
};

class StoneDialog : public OfferDialog {
 public:
  explicit StoneDialog(StoneOptions options);

 private:
  void showRows();
  void MaiIsPressed(Stone stone);
  void YongIsPressed(Stone stone);

  StoneOptions options_;
};

}  // namespace screens::shop
