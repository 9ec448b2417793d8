// The change of element: the lord picks an idle general or piece of equipment, and the element it shall have.
#pragma once

#include <optional>

#include "core/tables/good_id.h"
#include "screens/common/picker/picker.h"
#include "screens/shop/holiday/page.h"

namespace screens::shop {

class ElementsPage : public Page {
 public:
  using Page::Page;

 private:
  void showState() override { showmenugetwx(); }
  void myUpdate() override;
  void onLeave() override;
  void onScreenPress(Point at) override;
  bool hasDialog() const override { return picking_ || wx_dialog_; }

  void showmenugetwx();
  void addProgress();
  void addObject();

  void openPicker();
  void askForList(int category);
  void showList();
  void pick(int row);
  void closePicker();
  void chooseElement(Point at);

  void ZhuanIsPressed();
  void showmenuwxd();
  void Zhuan2IsPressed();
  void X2IsPressed();
  void showResult();
  void showdd();

  bool listsGenerals() const { return conv_kind_ == core::Kind::General; }

  // Towards the next conversion. No ingots are spent on this screen, so the first reply's figures stay.
  struct Progress {
    int spent;
    int price;
  };
  std::optional<Progress> progress_;

  core::Kind conv_kind_ = core::Kind::General;
  int32_t conv_object_ = 0;
  std::optional<int> conv_element_;  // a row of the page
  bool picking_ = false;             // from when the list is asked for, before the picker shows
  Ref<Picker> picker_;
  Ref<Panel> wx_dialog_;
};

}  // namespace screens::shop
