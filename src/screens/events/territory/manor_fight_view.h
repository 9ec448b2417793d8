// The territory war: the lord joins a side of one territory and supplies it, and the server does the
// fighting. The hub has fetched the list of territories before it opens this screen.
#pragma once

#include "screens/common/lord_header.h"
#include "screens/common/screen.h"
#include "screens/events/territory/territory_panel.h"
#include "screens/events/territory/war_map.h"

namespace screens::events {

class ManorFightView : public Screen {
 public:
  ManorFightView();

 private:
  // What is shown.
  void showzbmenu();

  // What each reply does.
  void myUpdate() override;
  void onDetail();
  void onJoined();
  void onSupplied();
  void celebrate(std::string_view tip);

  // What each touch does.
  void GoCityIsPressed(int territory);
  void CZIsPressed(war::Side side);
  void BJIsPressed(war::Side side);
  void XIsPressed();
  void BackIsPressed() { leaveFor(Route::Hub); }
  void onRelease(const Touch& touch) override;
  void onBackKey() override;

  ResourceBar& header_ = add<ResourceBar>({0, 0, 20});
  WarMap& map_;
  Ref<TerritoryPanel> zbpanel_;
  bool dragged_ = false;  // the last touch went too far to pick a territory
};

}  // namespace screens::events
