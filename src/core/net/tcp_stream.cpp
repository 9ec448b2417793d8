/*
 * Runs one non-blocking IPv4 socket and turns system call results into states and outcomes. A
 * connect that cannot finish at once leaves the stream `Connecting`, and `await` settles it as
 * `Open` or `Closed`. Transfers only report an outcome: after `PeerClosed` or `Failed` the state
 * stays as it was until the owner calls `close` or `connect`. Between calls, `Closed` goes with a
 * descriptor of -1.
 */
#include "core/net/tcp_stream.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>
#include <utility>

namespace core {
namespace {

// `errno` is read here, so no other system call may come between the transfer and this one. An
// interrupted call counts as `WouldBlock`, which leaves the retry to the caller.
TcpStream::Transfer transferOf(ssize_t result) {
  using enum TcpStream::Outcome;
  if (result > 0) return {Done, static_cast<size_t>(result)};
  if (result == 0) return {PeerClosed};
  return {errno == EAGAIN || errno == EINPROGRESS || errno == EINTR ? WouldBlock : Failed};
}

void switchOn(int descriptor, int option) {
  const int on = 1;
  setsockopt(descriptor, IPPROTO_TCP, option, &on, sizeof(on));
}

// A timeout (0) and a poll error (-1) both give false. Errors and hang-ups are reported even when
// not asked for, so true does not mean success.
bool becomesReady(int descriptor, short events, std::chrono::milliseconds limit) {
  pollfd watch{.fd = descriptor, .events = events, .revents = 0};
  return poll(&watch, 1, static_cast<int>(limit.count())) > 0;
}

// Closing with input unread would reset the connection, and the output still on its way would be lost.
void discardInput(int descriptor) {
  int waiting = 0;
  if (ioctl(descriptor, FIONREAD, &waiting) != 0) return;
  std::array<uint8_t, 4096> ignored;
  // Bounded by the count taken above, so a peer that keeps sending cannot hold up the close. With
  // 10000 bytes waiting and full reads, `left` goes 10000, 5904, 1808, then below zero.
  for (ssize_t left = waiting, count = 1; left > 0 && count > 0; left -= count) {
    count = recv(descriptor, ignored.data(), ignored.size(), 0);
  }
}

}  // namespace

// Blocks the calling thread during the lookup.
std::string resolveHost(const std::string& host) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return {};
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> first(found, freeaddrinfo);
  // Zeroed, so the result is an empty string if the conversion to text fails.
  std::array<char, INET_ADDRSTRLEN> text{};
  getnameinfo(first->ai_addr, first->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST);
  return text.data();
}

void TcpStream::connect(const std::string& ip, int port) {
  close();
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  // The range check keeps a port such as 65537 from being cut down to 1 by the cast above.
  if (!std::in_range<uint16_t>(port) || inet_pton(AF_INET, ip.c_str(), &address.sin_addr) != 1) return;

  descriptor_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (descriptor_ < 0) return;
  // Requests are gathered for a whole tick already, so the system need not hold them back for more.
  switchOn(descriptor_, TCP_NODELAY);

  if (::connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
    state_ = State::Open;
  } else if (errno == EINPROGRESS) {
    state_ = State::Connecting;
  } else {
    close();
  }
}

TcpStream::State TcpStream::await(std::chrono::milliseconds limit) {
  if (state_ != State::Connecting || !becomesReady(descriptor_, POLLOUT, limit)) return state_;
  // A refused connection is writable too: only the socket's error tells the two apart.
  int error = 0;
  socklen_t size = sizeof(error);
  if (getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0) {
    state_ = State::Open;
  } else {
    close();
  }
  return state_;
}

TcpStream::Transfer TcpStream::send(std::span<const uint8_t> bytes) {
  return transferOf(::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

// `room` must not be empty: a read of zero bytes returns 0, which would pass for `PeerClosed`.
TcpStream::Transfer TcpStream::receive(std::span<uint8_t> room) {
  const Transfer transfer = transferOf(recv(descriptor_, room.data(), room.size(), 0));
  // A server may hold its next message back until this one is acknowledged, which the system would delay.
  if (transfer.count > 0) switchOn(descriptor_, TCP_QUICKACK);
  return transfer;
}

bool TcpStream::awaitInput(std::chrono::milliseconds limit) const {
  return state_ == State::Open && becomesReady(descriptor_, POLLIN, limit);
}

// The byte stays in the system's buffer for the next `receive`.
TcpStream::Outcome TcpStream::peek() {
  uint8_t byte = 0;
  return transferOf(recv(descriptor_, &byte, 1, MSG_PEEK)).outcome;
}

void TcpStream::close() {
  // Has to come before the descriptor is closed and the state reset, as it needs both.
  if (state_ == State::Open) discardInput(descriptor_);
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  state_ = State::Closed;
}

}  // namespace core
