// The choice between the small and the large prayer stone. Either can be bought on the spot.
#pragma once

#include "core/protocol/requests/shop.h"
#include "screens/common/panel.h"

namespace screens::shop {

using Stone = request::Pray::Stone;

int32_t itemOf(Stone stone);

struct StoneOptions {
  std::function<void(Stone)> use;  // called only for a stone that he has
  Callback on_bought;
  Callback close;
};

class StoneDialog : public Panel {
 public:
  explicit StoneDialog(StoneOptions options);

 private:
  void showRows();
  void addRow(Node& row, Stone stone);
  void MaiIsPressed(Stone stone);
  void YongIsPressed(Stone stone);

  StoneOptions options_;
  Node& rows_ = add({0, 0, 1});
};

}  // namespace screens::shop
