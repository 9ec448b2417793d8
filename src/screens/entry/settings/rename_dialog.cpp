/*
 * Asks for a new name, checks it and passes it on in the servers' encoding. The dialog neither
 * sends the request nor closes itself: the owner does both through the two callbacks.
 */
#include "screens/entry/settings/rename_dialog.h"

namespace screens::entry {
namespace {

// The rows under the dialog may have been built after it.
constexpr int kBeforeRows = kMenuPriority - 1;

}  // namespace

RenameDialog::RenameDialog(Screen& screen, std::function<void(const core::Gb&)> submit, Callback close)
    : Panel({.priority = kBeforeRows}),
      screen_(screen),
      submit_(std::move(submit)),
      box_(addInputBox(*this, {onScreen(240, 473), 1},
                       {.picture = "Thing/input.png",
                        .size = {210, 30},
                        .placeholder = "请输入新昵称",
                        .limit = 16,
                        .color = {175, 250, 255},
                        .priority = kBeforeRows})) {
  addSprites({{"Background/dialogbox440238.png", {0, 75}},
              {"Title/xiugainichen.png", {0, 164}},
              {"Thing/qu_l.png", {0, 68}},
              {"Thing/bag_tou.png", {0, 113}}});
  addLabel("请输入新的昵称,最多不超过6个汉字", {.size = 18}, {0, 113});
  addDialogButton(*this, "Button/queding.png", {0, 6}, [this] { GoIsPressed3_1(); });
  addCloseButton(*this, {194, 169}, std::move(close));
}

void RenameDialog::GoIsPressed3_1() {
  if (screen_.busy()) return;
  if (box_.text().empty()) return refuse("请输入要更改的昵称!");
  const core::Gb name = core::u2a(box_.text());
  // Two checks: every character must convert, and the result must come back unchanged from
  // core::Name. Otherwise the lord would end up with a different name from the one typed.
  if (!core::convertsWhole(box_.text()) || core::Name(name).text() != name) return refuse(kBadNicknameTip);
  // The last statement for a reason: SettingView's callback removes this dialog, so nothing here
  // may be used after it.
  submit_(name);
}

}  // namespace screens::entry
