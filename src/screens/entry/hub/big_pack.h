// The way to the gift pages and to the gift code, once the new player's tasks are over.
#pragma once

#include "core/rules/gift_packs.h"
#include "screens/entry/hub/hub_panel.h"

namespace screens::entry {

class BigPack : public HubPanel {
 public:
  explicit BigPack(Screen& screen);

  // What a code has brought.
  void showCDKbag();

  void onBackKey() override;
  void onScreenTap(Point at) override;

 private:
  using GiftPage = core::GiftPage;

  bool idle() const { return !hub.busy() && !above_; }
  void openGifts(GiftPage page);
  void CDKIsPressed();

  Ref<Panel> above_;  // the code's input, or what it brought
};

}  // namespace screens::entry
