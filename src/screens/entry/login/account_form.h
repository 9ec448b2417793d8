// Where the player types an account, registers one or changes its password. It stands at the screen's origin.
#pragma once

#include <functional>

#include "core/protocol/login.h"
#include "engine/input_box.h"
#include "screens/common/screen.h"
#include "screens/entry/stored.h"

namespace screens::entry {

// Whether an e-mail address stands anywhere in the text.
bool holdsMailAddress(const std::string& text);

class AccountForm : public Menu {
 public:
  struct Submits {
    // Both callbacks get a reference for the length of the call. The change request is wiped right
    // after it, so a callback must copy what it needs later.
    std::function<void(const stored::Account&)> login;
    std::function<void(const request::ManageAccount&)> change;
  };

  AccountForm(Screen& screen, Submits submits);

  void showResult(reply::ManageAccount::Result result);

 private:
  // Registering and changing a password show the same boxes; they differ in the password's
  // placeholder and in the action sent.
  enum class Mode { Login, Register, ChangePassword };

  InputBox& addBox(int y, InputOptions options);
  Button& addFormButton(int x, void (AccountForm::*handler)());
  void setMode(Mode mode);

  void DengLuIsPressed();
  void ZhuCeIsPressed();
  void GaiMiIsPressed();

  // Held by reference and read at each button press, so the screen must outlive the form.
  Screen& screen_;
  Submits submits_;
  Mode formMode = Mode::Login;

  // These initialisers run in the order of declaration, before the constructor's body, which
  // already fills the boxes and scales the captions.
  InputBox& accountBox = addBox(512, {.placeholder = "请输入帐号", .limit = 16});
  InputBox& passwordBox = addBox(454, {.limit = 16, .masked = true});
  InputBox& mailBox = addBox(396, {.placeholder = "请输入邮箱(改密重要凭证)", .limit = 32});
  Sprite& mail_row_ = addSprite("Thing/my_mail.png", {240, 395});
  Button& register_ = addFormButton(135, &AccountForm::ZhuCeIsPressed);
  Sprite& register_caption_ = addSprite("Button/my_zhuce.png", {135, 285, 1});
  Sprite& submit_caption_ = addSprite("", {240, 285, 1});
  Sprite& change_caption_ = addSprite("", {345, 285, 1});
};

}  // namespace screens::entry
