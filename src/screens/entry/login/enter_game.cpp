/*
 * Prepares the tables and status pages behind a busy screen, then shows either a closure page or
 * the login. From there, buttons and taps mostly just choose the step that the screen's tick
 * carries on with. The channel decides how an account is found: typed into the form, fetched
 * through the host, or a default one for tests. Whether the screen is busy is the shared switch:
 * while it is, the login button and taps are ignored.
 */
#include "screens/entry/login/enter_game.h"

#include "core/state/connection.h"
#include "core/state/handover.h"
#include "core/state/tables.h"
#include "engine/director.h"
#include "host/methods.h"
#include "screens/entry/login/zone_board.h"

namespace screens::entry {
namespace {

using core::CGameSocket;
using core::Channel;

constexpr int kConnectAttempts = 10;
constexpr Zone kAgreement{.left = 190, .right = 280, .top = 438, .bottom = 465};

bool signsInByItself(Channel channel) {
  // Relies on the order of the enumerators: a channel added between these two signs in by itself
  // as well. The loading screen sets ischange to 1, which stops this on a later visit.
  return channel >= Channel::BackKeyExits && channel <= Channel::ClickingSwitchToo && state::ischange == 0;
}

}  // namespace

EnterGame::EnterGame() : Screen({.busy_z = 100, .handles_messages = false}) {
  // Lets the first zone login answer of this visit set the key anew.
  state::isinitkey = false;
  state::keyfrom = static_cast<int32_t>(director().now());
  // Creates the tables' loader, which prepare() uses without a test, so it must come before the
  // task is started.
  rulecheck();
  statusPages_.emplace();
  preparing_ = every(kStep, [this] { prepare(); });
}

// A slice of the tables a step, and the pages as they come.
void EnterGame::prepare() {
  // Called ahead of the test so that the tables move on even while the pages are still awaited.
  const bool loaded = tablesLoad_->advance();
  if (!statusPages_->poll() || !loaded) return;
  cancel(preparing_);
  tablesLoad_.reset();
  statusPages_.reset();
  setBusy(false);
  showFirst();
}

void EnterGame::showFirst() {
  if (const std::optional<Closure> closed = closure()) {
    // The step stays Idle here, so the tick never touches the status label and button, which are
    // not made.
    add<StatusPage>({}, *closed);
    return;
  }

  initbg();
  CGameSocket::GetSocket2().Destroy();
  if (signsInByItself(core::_TERRACE())) {
    begin(Step::StartSignIn);
  } else if (core::_TERRACE() == Channel::Test) {
    // The test channel skips the sign-in and connects at once. The channels left over wait for the
    // login button.
    account_.name = defaultAccount();
    begin(Step::Connect);
  }
}

bool EnterGame::typesAccount() {
  return core::_TERRACE() == Channel::TypedAccount || core::_TERRACE() == Channel::SingleZone;
}

void EnterGame::rulecheck() {
  // From nothing, or the rows of an earlier login would hide those of a package that has arrived since.
  state::tables.herodata = state::tables.heroskill = core::HCSVFile();
  tablesLoad_.emplace(state::tables, director().files());
  stored::loadSwitches();
  audio().preloadMusic(music::kLogin.file);
}

void EnterGame::initbg() {
  play(music::kLogin);
  addSprites({{"Background/enterbg.png", kScreenCentre}, {"Thing/bag_tou.png", {240, 25, 1}}});
  addArmature("denglu", "1", {233, 245, 1});
  enterMenu = addDialogButton(*this, "Button/denglu.png", {240, 76, 1}, [this] { SDKIsPressed(); });
  status_ = addLabel("请登陆游戏", {.size = 18}, {240, 26, 1});
}

void EnterGame::showmenu2() {
  // The form is made once and then only hidden and shown, so what was typed is still there.
  if (formMenu) return formMenu->show();
  formMenu =
      add<AccountForm>({0, 0, 5}, *this,
                       AccountForm::Submits{.login =
                                                [this](const stored::Account& account) {
                                                  formMenu->hide();
                                                  // Stored before the outcome is known; the stored
                                                  // account is used without the form only while
                                                  // autoenter is set.
                                                  stored::setAccount(account);
                                                  logIn(account);
                                                },
                                            .change = [this](const auto& change) { changeAccount(change); }});
}

void EnterGame::SDKIsPressed() {
  if (busy()) return;
  play(sound::kClick);
  if (!typesAccount()) return begin(Step::StartSignIn);

  CGameSocket& server = CGameSocket::GetSocket1();
  // Stops at the first attempt that leaves a connection. If all ten fail, the login goes on, as
  // its steps connect again themselves.
  for (int attempt = 0; attempt < kConnectAttempts && !server.Check(); ++attempt)
    server.Create(CGameSocket::Target::AccountServer);
  if (stored::autoenter()) return logIn(stored::account());
  enterMenu->hide();
  showmenu2();
}

void EnterGame::onTap(Point at) {
  if (busy()) return;
  // The agreement's link is part of the form, so its area counts only while the form is visible.
  if (formMenu && formMenu->visible() && kAgreement.contains(at)) {
    host::disclaimer();
  } else if (const std::optional<int> zone = zoneAt(at, zones_); zone && step_ == Step::EnterZone) {
    chooseZone(*zone);
  }
}

void EnterGame::onBackKey() { director().end(); }

}  // namespace screens::entry
