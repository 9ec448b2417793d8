/*
 * One form serves for logging in, registering and changing a password, and setMode() turns it from
 * one into another. The submit button checks what was typed and hands it to one of the two
 * callbacks, so the form itself never talks to a server. The owner brings the server's answer back
 * through showResult(), which returns the form to login after a success.
 */
#include "screens/entry/login/account_form.h"

#include <regex.h>

namespace screens::entry {
namespace {

using Result = reply::ManageAccount::Result;

constexpr const char* kMailPattern = R"(([0-9A-Za-z\-_\.]+)@([0-9a-z]+\.[a-z]{2,3}(\.[a-z]{2})?))";
constexpr float kSideCaptionScale = 0.85;

// A result that is not listed here shows no tip.
constexpr std::pair<Result, std::string_view> kResultTips[] = {
    {Result::Registered, "注册成功"},    {Result::PasswordChanged, "改密成功"},
    {Result::ChangeFailed, "改密失败"},  {Result::BadMail, "邮箱格式错误"},
    {Result::MailInUse, "此邮箱已使用"}, {Result::AccountExists, "账号已存在"},
};

}  // namespace

bool holdsMailAddress(const std::string& text) {
  regex_t pattern;
  // A pattern that does not compile counts as no address found, and then there is nothing to free.
  if (regcomp(&pattern, kMailPattern, REG_EXTENDED | REG_NOSUB) != 0) return false;
  const bool found = regexec(&pattern, text.c_str(), 0, nullptr, 0) == 0;
  regfree(&pattern);
  return found;
}

AccountForm::AccountForm(Screen& screen, Submits submits) : screen_(screen), submits_(std::move(submits)) {
  // The dull face shows where the register button is hidden.
  addSprites({{"Background/my_login.png", {240, 423, -1}}, {"Button/my_bt2.png", {135, 285, -1}}});
  addFormButton(240, &AccountForm::DengLuIsPressed);
  addFormButton(345, &AccountForm::GaiMiIsPressed);
  register_caption_.setScale(kSideCaptionScale);
  change_caption_.setScale(kSideCaptionScale);

  const stored::Account last = stored::account();
  accountBox.setText(last.name);
  passwordBox.setText(last.password.view());
  // Must run before the form is seen: the submit and change captions are made without a picture
  // and get theirs here.
  setMode(Mode::Login);
}

// Sets the look that the boxes share, over whatever the options say; the placeholder, limit and
// masking stay the caller's.
InputBox& AccountForm::addBox(int y, InputOptions options) {
  options.picture = "Thing/input.png";
  options.size = {220, 28};
  options.color = {160, 160, 160};
  options.font_size = 17;
  return addInputBox(*this, {265, y, 1}, std::move(options));
}

// The busy test and the click sound are here, so the handlers need neither.
Button& AccountForm::addFormButton(int x, void (AccountForm::*handler)()) {
  return addButton("Button/my_bt.png", "Button/my_bt2.png", {x, 285}, [this, handler] {
    if (screen_.busy()) return;
    play(sound::kClick);
    (this->*handler)();
  });
}

// Changes what is shown and leaves the typed text alone, so an account and password survive a
// change of mode.
void AccountForm::setMode(Mode mode) {
  formMode = mode;
  const bool login = mode == Mode::Login;
  mailBox.setVisible(!login);
  mail_row_.setVisible(!login);
  register_.setVisible(login);
  register_caption_.setVisible(login);
  submit_caption_.setPicture(login ? "Button/my_denglu.png" : "Button/my_queding.png");
  change_caption_.setPicture(login ? "Button/my_gaimi.png" : "Button/my_fanhui.png");
  passwordBox.setPlaceholder(mode == Mode::ChangePassword ? "请输入新密码" : "请输入密码");
}

void AccountForm::showResult(Result result) {
  for (const auto& [known, tip] : kResultTips) {
    if (known == result) showtip(tip);
  }
  // The boxes still hold the new account and password, so the next press of the submit button logs
  // in with them.
  if (result == Result::Registered || result == Result::PasswordChanged) setMode(Mode::Login);
}

void AccountForm::DengLuIsPressed() {
  if (accountBox.text().empty()) return showtip("请输入帐号");
  if (passwordBox.secret().empty()) return showtip("请输入密码");
  // Logging in needs no mail address, so it leaves before the mail checks.
  if (formMode == Mode::Login) return submits_.login({accountBox.text(), passwordBox.secret()});

  if (mailBox.text().empty()) return showtip("请输入邮箱");
  if (!holdsMailAddress(mailBox.text())) return showtip("邮箱账号不合法");
  using Action = request::ManageAccount::Action;
  request::ManageAccount change{
      .action = formMode == Mode::Register ? Action::Register : Action::ChangePassword,
      .mail = mailBox.text(),
      .account = accountBox.text(),
      .password = passwordBox.secret().view()};
  submits_.change(change);
  // The request holds the password in plain bytes. It is wiped as raw memory, so it must keep its
  // texts inside itself and own nothing elsewhere.
  engine::wipe(&change, sizeof change);
}

void AccountForm::ZhuCeIsPressed() { setMode(Mode::Register); }

// One button with two jobs: from login it opens the password change, from either other mode it
// goes back.
void AccountForm::GaiMiIsPressed() { setMode(formMode == Mode::Login ? Mode::ChangePassword : Mode::Login); }

}  // namespace screens::entry
