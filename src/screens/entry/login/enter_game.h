// The login screen. What it shows is in enter_game.cpp, and its talk with the servers in sign_in.cpp.
#pragma once

#include "core/protocol/login.h"
#include "core/tables/tables.h"
#include "screens/common/panel.h"
#include "screens/common/screen.h"
#include "screens/entry/login/account_form.h"
#include "screens/entry/login/status_pages.h"

namespace screens::entry {

class EnterGame : public Screen {
 public:
  EnterGame();

 private:
  enum class Step {
    Idle,
    StartSignIn,
    AwaitSignIn,  // the channel's, through the host
    Connect,      // to the account server
    AskZones,
    AwaitZones,
    EnterZone,  // the player chooses one; then, while busy, it is to answer
    AwaitAccountChange,
  };

  static bool typesAccount();

  void rulecheck();
  void prepare();
  void showFirst();
  void initbg();
  void showmenu2();
  void SDKIsPressed();
  void onTap(Point at) override;
  void onBackKey() override;

  void begin(Step first);
  bool reachesAccountServer();
  void logIn(const stored::Account& account);
  void changeAccount(const request::ManageAccount& change);
  void myUpdate() override;
  void runStep();
  void awaitSignIn();
  void askZones();
  void onZones(const reply::ZoneList& zones);
  void onRefusal(int reason);
  void enterOnlyZone();
  void chooseZone(int zone);
  bool enterZone(int zone);
  void onZoneLogin(const reply::ZoneLogin& answer);
  void giveUp(std::string_view status, std::string_view tip);

  // Until both are done, the screen shows only that it is busy.
  std::optional<core::TablesLoad> tablesLoad_;
  std::optional<StatusPages> statusPages_;
  TaskId preparing_{};

  Step step_ = Step::Idle;
  // Since the last answer, a connection to the account server has stood.
  bool standsUnanswered_ = false;
  // As typed, or the channel's user id and token.
  stored::Account account_;
  reply::ZoneList zones_;

  // A status page has none of these.
  Ref<CaptionedButton> enterMenu;
  Ref<Label> status_;
  Ref<AccountForm> formMenu;
};

}  // namespace screens::entry
