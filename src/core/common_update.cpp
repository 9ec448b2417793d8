/*
 * Sorts messages by their code: a few types go to a handle overload here, the others to the
 * protocol's store. Handlers that end the session close both sockets and ask the host to restart
 * the game.
 */
#include "core/common_update.h"

#include <algorithm>

#include "core/build_settings.h"
#include "core/net/game_socket.h"
#include "core/protocol/login.h"
#include "core/protocol/registry.h"
#include "core/protocol/replies/special.h"
#include "core/send.h"
#include "core/state/connection.h"
#include "core/state/marquee.h"
#include "core/tip.h"
#include "host/methods.h"

namespace core {
namespace {

template <class Message>
Message decoded(std::span<const uint8_t> body) {
  Message message;
  wire::decode(body, message);
  return message;
}

// Whatever the screens had queued is lost with the connections.
void restart() {
  CGameSocket::GetSocket1().Destroy();
  CGameSocket::GetSocket2().Destroy();
  host::RestartMyGame();
}

void handle(const reply::Relogin& answer) {
  if (answer.result != reply::Relogin::kAccepted) return restart();
  showtip("重新连接成功,请刷新页面");
}

void handle(const reply::ServerStatus& message) {
  using enum reply::ServerStatus::Status;
  // WhoAreYou is answered on the live connection and returns. The other cases, and a value that no
  // case names, go on to the restart below.
  switch (message.status) {
    case WhoAreYou: send(request::Relogin{.account = state::useruid, .channel = _TERRACE()}); return;
    case SignedInElsewhere: showtip("您的帐号在其他设备登陆,被踢下线"); break;
    case BadData: showtip("数据异常,请重新登陆"); break;
    case NewPackage: showtip("检测到更新数据,即将更新数据包"); break;
    case Maintenance: showtip("服务器维护,请稍后登陆游戏"); break;
  }
  restart();
}

// A full queue drops the announcement.
void handle(const reply::Announcement& announcement) {
  // An empty text marks a free row. Its colour lies at the same index of a second array, so the
  // text in row 2 goes with MyMarquee2_color[2].
  const auto row = std::ranges::find_if(state::MyMarquee2, [](const auto& text) { return text.empty(); });
  if (row == state::MyMarquee2.end()) return;
  *row = announcement.text;
  state::MyMarquee2_color[row - state::MyMarquee2.begin()] = announcement.color;
}

}  // namespace

void handleMessage(std::span<const uint8_t> body) {
  switch (wire::codeOf(body)) {
    case reply::Relogin::kCode: return handle(decoded<reply::Relogin>(body));
    case reply::ServerStatus::kCode: return handle(decoded<reply::ServerStatus>(body));
    case reply::Announcement::kCode: return handle(decoded<reply::Announcement>(body));
    case reply::Tip::kCode: return showtip(reply::Tip::from(body).text);
    default: reply::store(body);
  }
}

void commonUpdate() {
  CGameSocket& zone = CGameSocket::GetSocket2();
  // Check is also false while a connect is under way; Reconnect then does nothing, as it acts only
  // on a closed socket.
  if (!zone.Check()) return zone.Reconnect();
  Received message;
  if (zone.ReceiveMsg(message)) handleMessage(message.body());
  // Comes last so that what a handler has just queued on this socket leaves in the same tick. If
  // the handler destroyed the socket, Flush sends nothing.
  zone.Flush();
}

}  // namespace core
