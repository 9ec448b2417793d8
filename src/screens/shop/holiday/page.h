// What one tab of the events screen shows. It is made when the tab's state arrives, and goes when another
// tab is chosen. No tab can be chosen while a request is under way, so a page sees all its own replies.
#pragma once

#include "screens/common/panel.h"

namespace screens::shop {

class HolidayView;

class Page : public Panel {
 public:
  explicit Page(HolidayView& view) : Panel({.dims = false}), view_(view) {}

  // The tab's state has arrived, for the first time or again.
  virtual void showState() = 0;
  virtual void myUpdate() {}
  // Like `onScreenTap`, it is not called while the screen is busy or a dialog is open.
  virtual void onScreenPress(Point /*at*/) {}
  virtual bool hasDialog() const { return false; }

 protected:
  HolidayView& view_;
};

}  // namespace screens::shop
