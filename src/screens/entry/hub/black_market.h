// Four offers that the server chooses. The player buys them with ingots, or pays for four new ones.
#pragma once

#include "screens/entry/hub/hub_panel.h"

namespace screens::entry {

// Stands for the market, unseen, from the tap until its offers arrive.
class AwaitedMarket : public HubPanel {
 public:
  explicit AwaitedMarket(Screen& screen) : HubPanel(screen, {.dims = false}) {}

  void onBackKey() override { CancelIsPressed(sound::kPage); }
};

// Shows the offers of the last reply; the next reply makes a new one.
class BlackMarket : public HubPanel {
 public:
  explicit BlackMarket(Screen& screen);

  // Tells how the last purchase or refresh went.
  static void report();

  void onBackKey() override { CancelIsPressed(sound::kPage); }

 private:
  void addOffer(int slot);
  void BuyIsPressed(int slot);
  void FreshenIsPressed();
};

}  // namespace screens::entry
