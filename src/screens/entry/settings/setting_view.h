// The settings: announcements and help, the account switch, the lord's name, and three switches.
#pragma once

#include "engine/table.h"
#include "screens/common/panel.h"
#include "screens/common/screen.h"
#include "screens/entry/settings/rename_dialog.h"
#include "screens/entry/stored.h"

namespace screens::entry {

class SettingView : public Screen {
 public:
  SettingView();

 private:
  enum class Mode { List, Help, Announcements, ConfirmSwitch, Rename };
  using Handler = void (SettingView::*)();

  void buildRow(Node& cell, int row);
  void addRowButton(Node& cell, std::string_view caption, Handler handler, Point at = {317, 70});
  void setMode(Mode mode);

  void onShown() override;
  void myUpdate() override;
  void onRenamed();
  void showAnnouncements();

  void GoIsPressed0();    // the announcements
  void GoIsPressed1();    // the help
  void GoIsPressed2();    // another account
  void GoIsPressed2_1();  // and its confirmation
  void GoIsPressed3();    // another name
  void rename(const core::Gb& name);
  void GoIsPressed4();  // the music
  void GoIsPressed5();  // the effects
  void GoIsPressed6();  // the battle animation
  void toggle(const stored::Switch& which);
  void XGoIsPressed();
  void onTap(Point at) override;
  void onBackKey() override;

  Mode mode_ = Mode::List;
  bool rename_pending_ = false;
  Sprite& title_ = addSprite("Title/shezhi.png", {240, 725, 2});
  Ref<Table> list_;  // from the first reply on
  Ref<Node> panel_;
  Ref<RenameDialog> rename_dialog_;  // kept, with what was typed, until a name has been sent
};

}  // namespace screens::entry
