#include "core/net/game_socket.h"

#include <vector>

#include "core/build_settings.h"
#include "core/net/base64.h"
#include "core/state/connection.h"
#include "engine/secret_text.h"

namespace core {
namespace {

using State = TcpStream::State;
using Outcome = TcpStream::Outcome;

// A message that trickles in may take this many reads before it is left for the next tick.
constexpr int kReadsPerMessage = 32;

Coding currentCoding() { return state::isinitkey ? Coding::Base64 : Coding::Plain; }

}  // namespace

CGameSocket& CGameSocket::GetSocket1() {
  static CGameSocket socket;
  return socket;
}

CGameSocket& CGameSocket::GetSocket2() {
  static CGameSocket socket;
  return socket;
}

bool CGameSocket::Create(Target target) {
  if (target == Target::AccountServer) {
    startConnect(resolveHost(buildSettings().host), buildSettings().accountPort);
  } else {
    startConnect(ip, port);
  }
  if (isClosed() && hasError()) return false;
  if (stream_.await(connect_limit_) != State::Open) Destroy();
  return !isClosed();
}

void CGameSocket::Reconnect() {
  if (isClosed()) startConnect(ip, port);
}

bool CGameSocket::Check() { return isOpen() && survives(stream_.peek()) && isOpen(); }

void CGameSocket::Destroy() {
  stream_.close();
  inbox_.clear();
  outbox_.clear();
}

bool CGameSocket::SendMsg(std::span<const uint8_t> body, bool encode) {
  if (body.empty() || isClosed()) return false;
  // The frame may carry a password, so it is made without growing and wiped once it is queued.
  std::vector<uint8_t> frame;
  frame.reserve(kLengthWord + base64Size(body.size()));
  appendFrame(frame, body, encode ? currentCoding() : Coding::Plain);
  const bool fits = outbox_.fits(frame) || (Flush() && outbox_.fits(frame));
  if (fits) outbox_.add(frame);
  engine::wipe(frame.data(), frame.capacity());
  if (!fits) Destroy();
  return fits;
}

bool CGameSocket::Flush() {
  if (!isOpen() || outbox_.unsent().empty()) return !isClosed();
  const auto [outcome, count] = stream_.send(outbox_.unsent());
  outbox_.sent(count);
  bytes_sent_ += count;
  return survives(outcome);
}

bool CGameSocket::ReceiveMsg(Received& message) {
  for (int reads = 0;; ++reads) {
    const Frame::Status status = inbox_.take(currentCoding(), message);
    if (status != Frame::Status::Incomplete) return status == Frame::Status::Whole;
    if (reads == kReadsPerMessage || !recvFromSock()) return false;
  }
}

// Whole frames carry over to the new connection; half of one would garble all that follows it.
void CGameSocket::startConnect(const std::string& address, int addressPort) {
  inbox_.dropBrokenFrame();
  outbox_.dropBrokenFrame();
  connect_deadline_ = Clock::now() + connect_limit_;
  stream_.connect(address, addressPort);
  if (isClosed()) Destroy();
}

// Also looks at a connect that is under way, and gives it up when it has failed or its time is over.
bool CGameSocket::isOpen() {
  if (stream_.state() == State::Connecting) {
    const State now = stream_.await(std::chrono::milliseconds::zero());
    if (now == State::Closed || (now == State::Connecting && Clock::now() >= connect_deadline_)) Destroy();
  }
  return stream_.state() == State::Open;
}

// Whether any bytes came. There is always room: a full inbox holds a whole message.
bool CGameSocket::recvFromSock() {
  if (!isOpen()) return false;
  const auto [outcome, count] = stream_.receive(inbox_.room());
  inbox_.filled(count);
  return survives(outcome) && count > 0;
}

// Whether there is still a connection, or one on its way, after a transfer that ended like this.
bool CGameSocket::survives(Outcome outcome) {
  if (outcome == Outcome::PeerClosed) Destroy();
  return outcome == Outcome::Failed ? !hasError() : !isClosed();
}

// After a hard error, one reconnect. The account connection has no stored address, so it just closes.
bool CGameSocket::hasError() {
  startConnect(ip, port);
  return !isOpen() && isClosed();
}

}  // namespace core
