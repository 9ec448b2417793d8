// Sending a request: `core::send(request::Rename{.name = name})`.
#pragma once

#include "core/net/game_socket.h"
#include "core/protocol/wire.h"

namespace core {

// Queues the request for the zone server; the next tick's flush sends it. False when it is lost.
template <class Request>
bool send(const Request& request, CGameSocket& socket = CGameSocket::GetSocket2()) {
  return socket.SendMsg(
      wire::encode(request), /*encode=*/!requires { Request::kNeverCoded; });
}

// For the login, whose screen has no flush of its own.
template <class Request>
bool sendNow(const Request& request, CGameSocket& socket = CGameSocket::GetSocket2()) {
  return send(request, socket) && socket.Flush();
}

}  // namespace core
