// Asks for the lord's new name, and hands on only one that the servers can take whole.
#pragma once

#include "engine/input_box.h"
#include "screens/common/panel.h"
#include "screens/common/screen.h"

namespace screens::entry {

constexpr std::string_view kBadNicknameTip = "昵称格式错误了哦!";

class RenameDialog : public Panel {
 public:
  RenameDialog(Screen& screen, std::function<void(const core::Gb&)> submit, Callback close);

 private:
  void GoIsPressed3_1();

  Screen& screen_;
  std::function<void(const core::Gb&)> submit_;
  InputBox& box_;
};

}  // namespace screens::entry
