// The dialogs that offer a lord an item that he needs just now. Their screens close them.
#pragma once

#include "screens/common/panel.h"

namespace screens {

struct Offer {
  std::string picture;
  std::string_view name;
  int owned = 0;
  int price = 0;  // in ingots
  Callback use;   // called even when he has none
  Callback buy;
};

// Two sizes of an item, to use or to buy on the spot.
class OfferDialog : public Panel {
 public:
  OfferDialog(std::string_view prompt, Callback close);

 protected:
  // In place of those shown before.
  void showOffers(const Offer& small, const Offer& large);

 private:
  Node& rows_ = add({0, 0, 1});
};

struct Refill {
  std::string_view prompt;
  std::string_view picture;
  std::string_view effect;
  int owned = 0;
  bool lit = true;  // the use button calls back either way
  Callback use;
  Callback close;
};

// One item that he can only use.
class RefillDialog : public Panel {
 public:
  explicit RefillDialog(const Refill& refill);
};

}  // namespace screens
