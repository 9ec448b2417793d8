// The login screen's steps: the channel's sign-in, the account server's list of zones, and the zone login.
#include "core/state/connection.h"
#include "core/state/handover.h"
#include "engine/secret_text.h"
#include "host/methods.h"
#include "screens/entry/login/enter_game.h"
#include "screens/entry/login/zone_board.h"

namespace screens::entry {
namespace {

using core::CGameSocket;
using core::Channel;
using ZoneState = reply::ZoneList::State;

constexpr std::string_view kConnecting = "正在连接服务器";
constexpr std::string_view kInMaintenance = "维护中,请稍后登陆!";
constexpr std::string_view kNetworkError = "网络异常,请重试!";
constexpr std::string_view kWrongZone = "请选择帐号所在区!";

// Ticks since the host's sign-in was last started, which sets it back to 0.
int uidWaitTicks = 0;
constexpr int kMostUidWaitTicks = 200;

CGameSocket& accountServer() { return CGameSocket::GetSocket1(); }
CGameSocket& zoneServer() { return CGameSocket::GetSocket2(); }

// Takes one message, and drops it unless it is of this kind. A reply may hold the key that signs the account
// in: the message that it came in is wiped, and the reply is made in its place, never copied.
template <class Reply>
std::optional<Reply> receive(CGameSocket& socket) {
  core::Received message;
  std::optional<Reply> reply;
  // Nothing comes back both when no message is there and when it is of another kind, so callers
  // simply ask again on the next tick.
  if (socket.ReceiveMsg(message) && core::wire::codeOf(message.body()) == Reply::kCode)
    core::wire::decode(message.body(), reply.emplace());
  engine::wipe(message.bytes.data(), message.size);
  return reply;
}

// The host marks a text that is not there yet with a leading space.
bool isReady(const std::string& from_host) { return !from_host.starts_with(' '); }

void ChangeScene(int page) {
  // The loading screen reads this to choose its steps and the screen after it.
  state::page_num = page;
  go(Route::Loading, Transition::None);
}

}  // namespace

// Being busy is what makes myUpdate() run the steps, so setting the step alone would start
// nothing.
void EnterGame::begin(Step first) {
  step_ = first;
  standsUnanswered_ = false;
  setBusy(true);
}

// If not, it connects for the next tick. A connection that has stood and closed before an answer is a server
// that hangs up: trying again would wait for ever.
bool EnterGame::reachesAccountServer() {
  if (accountServer().Check()) return standsUnanswered_ = true;
  if (standsUnanswered_) {
    giveUp(kNetworkError, kNetworkError);
    return false;
  }
  // A successful connection is only noted here and used on the next tick, if it still stands then.
  // If connecting fails, the flag stays false and the next tick tries again.
  standsUnanswered_ = accountServer().Create(CGameSocket::Target::AccountServer);
  return false;
}

void EnterGame::logIn(const stored::Account& account) {
  account_ = account;
  begin(Step::StartSignIn);
}

void EnterGame::changeAccount(const request::ManageAccount& change) {
  // The server may have hung up while the player was typing.
  if (!accountServer().Check()) accountServer().Create(CGameSocket::Target::AccountServer);
  request::ManageAccount sent = change;
  if (!core::sendSecretNow(sent, accountServer())) return refuse(kNetworkError);
  begin(Step::AwaitAccountChange);
}

void EnterGame::myUpdate() {
  if (busy()) return runStep();
  // While the player chooses a zone, the account server's connection must stay up. If it closes,
  // both sockets are dropped and the game restarts.
  if (step_ != Step::EnterZone || accountServer().Check()) return;
  accountServer().Destroy();
  zoneServer().Destroy();
  host::RestartMyGame();
}

void EnterGame::runStep() {
  switch (step_) {
    case Step::Idle: break;
    case Step::StartSignIn:
      uidWaitTicks = 0;
      status_->setText(kConnecting);
      host::startUserCenter();
      // A typed account is already in account_, so there is nothing to wait for from the host.
      step_ = typesAccount() ? Step::Connect : Step::AwaitSignIn;
      break;
    case Step::AwaitSignIn: awaitSignIn(); break;
    case Step::Connect:
      status_->setText(kConnecting);
      if (reachesAccountServer()) step_ = Step::AskZones;
      break;
    case Step::AskZones: askZones(); break;
    case Step::AwaitZones:
      if (auto zones = receive<reply::ZoneList>(accountServer())) {
        onZones(*zones);
        // Wiped after onZones(), which on the standard channel still copies the key into account_.
        engine::wipe(&zones->key, sizeof zones->key);
      } else if (!accountServer().Check()) {
        giveUp(kNetworkError, kNetworkError);
      }
      break;
    // Reached only once enterZone() has made the screen busy again; until then the player is
    // choosing.
    case Step::EnterZone:
      if (const auto answer = receive<reply::ZoneLogin>(zoneServer())) onZoneLogin(*answer);
      break;
    case Step::AwaitAccountChange:
      if (const auto answer = receive<reply::ManageAccount>(accountServer())) {
        formMenu->showResult(answer->result);
        setBusy(false);
      } else if (!accountServer().Check()) {
        setBusy(false);
        refuse(kNetworkError);
      }
      break;
  }
}

void EnterGame::awaitSignIn() {
  ++uidWaitTicks;
  status_->setText("正在获取帐号信息");
  const std::optional<std::string> sdkUid = host::startUserCenter2();
  if (!sdkUid) return;
  state::useruid = *sdkUid;
  if (!isReady(*sdkUid)) {
    // The count goes up before this test, so the 201st tick is the first to start the sign-in
    // over.
    if (uidWaitTicks > kMostUidWaitTicks) step_ = Step::StartSignIn;
    return;
  }
  // The token is asked for only when the user id is ready; until both are, the whole query is
  // repeated each tick.
  const std::optional<std::string> sdkToken = host::startUserCenter3();
  if (!sdkToken || !isReady(*sdkToken)) return;
  account_ = {*sdkUid, std::string_view(*sdkToken)};
  step_ = Step::Connect;
  status_->setText("登陆成功");
}

void EnterGame::askZones() {
  status_->setText(core::_TERRACE() == Channel::SingleZone ? kConnecting : "正在获取服务器列表");
  // Asked again although the step before has just seen the connection, since it may have closed
  // between the ticks.
  if (!reachesAccountServer()) return;
  step_ = Step::AwaitZones;
  request::ZoneList ask{account_.name, account_.password.view(), core::_TERRACE()};
  core::sendSecretNow(ask, accountServer());
}

void EnterGame::onZones(const reply::ZoneList& zones) {
  // The server has answered, so a connection that closes from now on may be made again, as after
  // kTryAgain.
  standsUnanswered_ = false;
  // The count doubles as the reason for a refusal when it is zero or less.
  if (zones.zoneCount <= 0) return onRefusal(zones.zoneCount);
  zones_ = zones;
  engine::wipe(&zones_.key, sizeof zones_.key);  // kept in `account_` alone
  // Set before the only zone is entered, because the zone server's answer is read in this step.
  step_ = Step::EnterZone;
  if (core::_TERRACE() == Channel::SingleZone) return enterOnlyZone();

  setBusy(false);
  status_->setText("请进入账号所在区");
  enterMenu->hide();
  add<ZoneBoard>({0, 0, 50}, zones_);
  if (core::_TERRACE() == Channel::Standard) {
    // Read from the reply, as the copy in zones_ has just been wiped. The key ends at its first
    // zero byte, or fills the whole array if there is none. From here on it stands in for the
    // password, so the zone login sends it.
    const std::span<const char> key = zones.key.bytes;
    account_ = {zones.userId.text(),
                std::string_view(key.data(), std::ranges::find(key, '\0') - key.begin())};
    host::user_uid(account_.name);
    host::user_key(account_.password.view());
    host::executeZev();
  }
}

void EnterGame::onRefusal(int reason) {
  // Trying again comes first, as it holds for every channel. A channel's own sign-in then starts
  // over, while a player who typed an account is told what was wrong.
  if (reason == reply::ZoneList::kTryAgain) {
    step_ = Step::Connect;
  } else if (!typesAccount()) {
    step_ = Step::StartSignIn;
  } else if (reason == reply::ZoneList::kNoSuchAccount) {
    giveUp("帐号不存在", "帐号不存在!");
  } else {
    giveUp("密码错误", "密码错误!");
  }
}

void EnterGame::enterOnlyZone() {
  if (zones_.zoneState.front() == ZoneState::Maintenance) return giveUp(kInMaintenance, kInMaintenance);
  // The screen is still busy from begin(), so after a success the tick goes straight on to await
  // the zone's answer.
  if (!enterZone(0)) giveUp(kNetworkError, kNetworkError);
}

void EnterGame::chooseZone(int zone) {
  if (zones_.zoneState[zone] == ZoneState::Maintenance) return refuse(kInMaintenance);
  // The player may enter only the zone that the account server named for the account; the test
  // channel may enter any.
  if (zone != zones_.accountZone && core::_TERRACE() != Channel::Test) return refuse(kWrongZone);
  play(sound::kClick);
  if (!enterZone(zone)) status_->setText(kNetworkError);
}

bool EnterGame::enterZone(int zone) {
  CGameSocket& server = zoneServer();
  // The address goes into the socket first, because Create() gets none with Target::Stored.
  server.ip = zones_.zoneIp[zone].text();
  server.port = zones_.zonePort[zone];
  server.Destroy();
  // On failure neither the step nor the busy state has changed, so the caller decides what to tell
  // the player.
  if (!server.Create(CGameSocket::Target::Stored) || !server.Check()) return false;

  state::useruid = account_.name;
  request::ZoneLogin login{account_.name, account_.password.view(), core::_TERRACE(), state::keyfrom};
  core::sendSecretNow(login);
  setBusy(true);
  status_->setText("正在验证用户信息");
  return true;
}

void EnterGame::onZoneLogin(const reply::ZoneLogin& answer) {
  // Frees the screen first: after a wrong zone the step is still EnterZone, so the player can
  // choose again at once.
  setBusy(false);
  // Once an answer has started the coding, later answers leave the key alone until a new login
  // screen clears the flag.
  if (!state::isinitkey) {
    state::keyto = answer.keyValue;
    state::isinitkey = answer.startsCoding();
  }

  using enum reply::ZoneLogin::Result;
  if (answer.result == ReturningPlayer || answer.result == NewPlayer) {
    if (typesAccount()) host::GetUserID(account_.name);
    state::user_uid = answer.userId;
    ChangeScene(static_cast<int>(answer.result));
  } else if (answer.result == WrongZone) {
    refuse(kWrongZone);
    status_->setText("请选择帐号所在区");
  } else {
    showtip("请求超时,请重新登陆");
    go(Route::Update, Transition::None);
  }
}

// Back to the start, with the login button shown again. Clearing autoenter makes the next press
// open the form instead of repeating the stored account that may have just failed.
void EnterGame::giveUp(std::string_view status, std::string_view tip) {
  step_ = Step::Idle;
  setBusy(false);
  status_->setText(status);
  enterMenu->show();
  stored::setAutoenter(false);
  refuse(tip);
}

}  // namespace screens::entry
