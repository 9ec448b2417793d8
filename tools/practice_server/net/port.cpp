/*
 * Moves framed bodies over non-blocking loopback sockets, on the caller's thread. `Port::serve`
 * accepts what is waiting, then for each connection reads all there is, hands each whole frame's
 * payload to the handler and flushes the replies. Bytes of an unfinished frame stay in `in_` and
 * unsent ones in `out_` until a later call. `Port::await` sleeps until there is something for
 * `serve` to do.
 */
#include "practice_server/net/port.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "core/net/framing.h"

namespace practice {
namespace {

using core::wire::Bytes;

constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

void switchOn(const Descriptor& socket, int level, int option) {
  const int on = 1;
  setsockopt(socket.get(), level, option, &on, sizeof on);
}

// Reads `errno`, so nothing may come between the failed call and this.
bool wouldBlock() { return errno == EAGAIN || errno == EINTR; }

}  // namespace

void complain(const std::string& what) { fmt::print(stderr, "practice-server: {}\n", what); }

// Forgets the number before closing it, so a second call does nothing and cannot close a
// descriptor that has since been given the same number.
void Descriptor::close() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

void Connection::send(const Bytes& body) {
  // Appended behind whatever is still unsent, so replies keep their order. `coded` is read for
  // each frame, and changing it leaves those already queued as they are.
  core::appendFrame(out_, body, coded ? core::Coding::Base64 : core::Coding::Plain);
  flush();
}

void Connection::flush() {
  if (!open() || out_.empty()) return;
  const ssize_t sent = ::send(socket_.get(), out_.data(), out_.size(), MSG_NOSIGNAL);
  if (sent >= 0) {
    // The socket may take only a part: if 600 of 1000 bytes go, the other 400 wait for the next
    // flush.
    out_.erase(out_.begin(), out_.begin() + sent);
  } else if (!wouldBlock()) {
    close();
  }
}

// False once the peer has gone.
bool Connection::receive() {
  std::array<uint8_t, core::kLargestPayload> piece;
  while (true) {
    const ssize_t size = recv(socket_.get(), piece.data(), piece.size(), 0);
    // Size 0 means that the peer has closed its end; an error counts as gone too, unless there is
    // just nothing to read yet.
    if (size <= 0) return size < 0 && wouldBlock();
    in_.insert(in_.end(), piece.begin(), piece.begin() + size);
    // A delayed acknowledgement would hold the peer's next request back by real, not virtual, time.
    switchOn(socket_, IPPROTO_TCP, TCP_QUICKACK);
  }
}

bool Connection::take(Bytes& payload) {
  const core::Frame frame = core::frontFrame(in_);
  if (open() && frame.status == core::Frame::Status::BadLength) {
    complain("closed a connection that sent a bad frame length");
    close();
  }
  if (!open() || !frame.whole()) return false;
  payload.assign(frame.payload.begin(), frame.payload.end());
  in_.erase(in_.begin(), in_.begin() + static_cast<ptrdiff_t>(frame.size()));
  return true;
}

Port::Port(int number) : listener_(socket(AF_INET, SOCK_STREAM | kSocketFlags, 0)) {
  switchOn(listener_, SOL_SOCKET, SO_REUSEADDR);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(number)};
  inet_pton(AF_INET, kLoopback, &address.sin_addr);
  auto* any_address = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(listener_.get(), any_address, size) != 0 || listen(listener_.get(), SOMAXCONN) != 0 ||
      getsockname(listener_.get(), any_address, &size) != 0) {
    throw std::runtime_error(fmt::format("cannot listen on port {}: {}", number, std::strerror(errno)));
  }
  // For number 0 the system picked the port, which `getsockname` has filled in.
  number_ = ntohs(address.sin_port);
}

void Port::accept() {
  for (int fd; (fd = accept4(listener_.get(), nullptr, nullptr, kSocketFlags)) >= 0;) {
    Descriptor socket(fd);
    switchOn(socket, IPPROTO_TCP, TCP_NODELAY);
    connections_.emplace_back(std::move(socket));
  }
}

void Port::serve(const Handler& handler) {
  accept();
  for (Connection& connection : connections_) {
    if (!connection.open()) continue;
    const bool peer_stays = connection.receive();
    // Runs even when the peer has gone, so requests sent just before it hung up are still handled.
    for (Bytes body; connection.take(body);) handler(connection, body);
    connection.flush();
    if (!peer_stays) connection.close();
  }
  // Removed only after the loop, so a handler may close any connection while the list is being
  // walked.
  connections_.remove_if([](const Connection& connection) { return !connection.open(); });
}

void Port::dropConnections() {
  // Takes in the waiting connections first, so that they are dropped as well.
  accept();
  for (Connection& connection : connections_) connection.close();
}

bool Port::await(std::initializer_list<const Port*> ports, std::chrono::milliseconds patience) {
  std::vector<pollfd> watched;
  for (const Port* port : ports) {
    watched.push_back({.fd = port->listener_.get(), .events = POLLIN});
    for (const Connection& connection : port->connections_) {
      // A socket can nearly always be written to, so asking for that with nothing to send would
      // end the wait at once.
      const short events = connection.out_.empty() ? POLLIN : POLLIN | POLLOUT;
      watched.push_back({.fd = connection.socket_.get(), .events = events});
    }
  }
  return ::poll(watched.data(), watched.size(), static_cast<int>(patience.count())) > 0;
}

}  // namespace practice
