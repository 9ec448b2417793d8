// What one tab of the events screen shows. A page is empty until its tab's state first arrives. It is hidden
// while another tab is chosen, and reacts to its replies even then.
#pragma once

#include "screens/common/panel.h"

namespace screens::shop {

class HolidayView;

class Page : public Panel {
 public:
  explicit Page(HolidayView& view) : Panel({.dims = false}), view_(view) { setVisible(false); }

  // The tab's state has arrived, for the first time or again.
  virtual void showState() = 0;
  virtual void myUpdate() {}
  // Another tab has been chosen.
  virtual void onLeave() {}
  // Like `onScreenTap`, it is not called while the screen is busy or a dialog is open.
  virtual void onScreenPress(Point /*at*/) {}
  virtual bool hasDialog() const { return false; }

 protected:
  HolidayView& view_;
};

}  // namespace screens::shop
