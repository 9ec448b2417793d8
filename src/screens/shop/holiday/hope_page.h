// The treasure hunt and the wish. The lord picks one of four kinds and comes on three days; the first day
// fixes his pick, and the third brings the prize.
#pragma once

#include "core/rules/holiday.h"
#include "screens/shop/holiday/page.h"

namespace screens::shop {

// All that tells the two events apart.
struct HopeEvent;
extern const HopeEvent kHunt;
extern const HopeEvent kWish;

class HopePage : public Page {
 public:
  HopePage(HolidayView& view, const HopeEvent& event) : Page(view), event_(event) {}

 private:
  void showState() override;
  void myUpdate() override;
  void onScreenTap(Point at) override;

  void addBoard();
  void showmenuhope();
  void HopeIsPressed();

  const HopeEvent& event_;
  Ref<Node> progress_;
  int choice_ = core::hope::kNoChoice;
};

}  // namespace screens::shop
