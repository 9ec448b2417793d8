// Sending a request: `core::send(request::Rename{.name = name})`.
#pragma once

#include <type_traits>

#include "core/net/game_socket.h"
#include "core/protocol/wire.h"
#include "engine/secret_text.h"

namespace core {

constexpr size_t kMostSecretRequest = 512;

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

// For a request that carries a password: sent at once, and no copy of its bytes is left in this process once
// it has gone, the request's own included. A part that the system does not take at once stays queued, and is
// wiped when it goes.
template <class Request>
bool sendSecretNow(Request& request, CGameSocket& socket = CGameSocket::GetSocket2()) {
  static_assert(std::is_trivially_copyable_v<Request>);
  wire::Bytes body;
  body.reserve(kMostSecretRequest);  // so that no copy is left behind by a growing buffer
  wire::Writer writer(body);
  writer(Request::kCode);
  request.fields(writer);
  const bool sent = socket.SendMsg(
                        body, /*encode=*/!requires { Request::kNeverCoded; }) &&
                    socket.Flush();
  engine::wipe(body.data(), body.capacity());
  engine::wipe(&request, sizeof request);
  return sent;
}

}  // namespace core
