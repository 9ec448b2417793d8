// The whole panel that lists `state::bag_id`: frame, tabs, name search, filter dialog and rows.
//
//   if (answered(state::ArmyView8)) {
//     if (!picker_) picker_ = add<Picker>({0, 0, 29}, *this, PickerOptions{...});
//     picker_->showList();
//   }
//
// Add it to the screen at the origin, and `remove` it to close it. It does nothing while the screen is busy.
// A touch on its rows does not reach a screen at priority 0, so a row's action may close it.
#pragma once

#include "engine/input_box.h"
#include "screens/common/picker/filter_dialog.h"
#include "screens/common/picker/row.h"
#include "screens/common/picker/tab_strip.h"
#include "screens/common/screen.h"

namespace screens {

struct PickerOptions {
  TabNames tabs = kFactionTabs;
  int tab = 0;
  // The picture of each row's button, such as "Button/shangzhenbt.png".
  std::string_view row_button;
  // In place of the usual row.
  std::function<void(Node& cell, int row)> build_row;

  // Asks the server for that tab's list. The picker then plays the sound and lights the tab, unless this
  // gives false.
  std::function<bool(int tab)> ask_for_tab;
  // The row is an index into the state's arrays. Test the point against `kRowPicture` and `kRowButton`.
  std::function<void(int row, Point at)> row_tapped;
  // The close button, after its click. The owner removes the picker.
  Callback close;

  bool dims = true;
  // The close button answers even while something lies over the picker, and so steps back one level.
  bool always_closes = false;
  // Off for items: they stay in the server's order, and the filter button refuses.
  bool filters = true;
  // A search that finds nothing says so in any case.
  bool tips_when_empty = true;
  std::string_view placeholder = "点击输入";
};

class Picker : public Node {
 public:
  Picker(Screen& screen, PickerOptions options);

  // A list has arrived: ends any search, arranges the list and shows it from its top.
  void showList();
  // The owner has changed the list: shows it from its top, or where it stands.
  void reload();
  void refresh();

  int tab() const { return tabstrip_.chosen(); }
  bool filtering() const { return static_cast<bool>(filtermenu_); }

  // Off while a card lies over it, and in the teaching: every touch then goes on to the screen.
  void setLive(bool live);
  void showSearchBox(bool shown) { searchbox_.setVisible(shown); }

 private:
  class Rows;

  void showmenu_bg();
  void showmenu_ss();
  void tabTapped(int tab);
  void SouPressed();
  void endSearch();
  void ShaixuanPressed();
  void SxSurePressed();
  void ClosePressed();
  void closeFilterDialog();
  void countRows();

  Screen& screen_;
  PickerOptions options_;
  std::string searched_;  // empty unless the rows are the result of a search
  int row_count_ = 0;
  Menu& packmenu_;  // the frame
  InputBox& searchbox_;
  Menu& searchmenu_;
  TabStrip& tabstrip_;
  Table& packlist_;
  Ref<FilterDialog> filtermenu_;
};

}  // namespace screens
