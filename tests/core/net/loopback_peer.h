// The far end of a real connection, for tests: it listens on a free port and serves one client at a time.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <span>
#include <thread>
#include <vector>

namespace core::test {

// Whether the condition comes true before anybody would have lost patience.
bool eventually(auto condition) {
  for (int tries = 0; tries < 5000; ++tries) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

class LoopbackPeer {
 public:
  // The system lets `backlog` + 1 clients wait for `accept`; a further connect gets no answer.
  explicit LoopbackPeer(int backlog = 4) : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(listener_, backlog), 0);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
  }
  ~LoopbackPeer() {
    hangUp();
    close(listener_);
  }
  LoopbackPeer(const LoopbackPeer&) = delete;
  LoopbackPeer& operator=(const LoopbackPeer&) = delete;

  int port() const { return port_; }

  void accept() {
    hangUp();
    ASSERT_TRUE(readable(listener_, kPatienceMs));
    client_ = ::accept(listener_, nullptr, nullptr);
  }

  void write(std::span<const uint8_t> bytes) {
    EXPECT_EQ(::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
  }

  // That many bytes, or those that came before the connection ended.
  std::vector<uint8_t> read(size_t count) {
    std::vector<uint8_t> bytes(count);
    size_t have = 0;
    while (have < count && readable(client_, kPatienceMs)) {
      const ssize_t got = recv(client_, bytes.data() + have, count - have, 0);
      if (got <= 0) break;
      have += got;
    }
    bytes.resize(have);
    return bytes;
  }

  bool hasInput() const { return readable(client_, 20); }

  void hangUp() {
    if (client_ >= 0) close(client_);
    client_ = -1;
  }

  // Ends the connection so that the client sees a hard error.
  void reset() {
    const linger abort{.l_onoff = 1, .l_linger = 0};
    setsockopt(client_, SOL_SOCKET, SO_LINGER, &abort, sizeof(abort));
    hangUp();
  }

  bool hasCaller() const { return readable(listener_, 0); }

 private:
  static constexpr int kPatienceMs = 5000;

  static bool readable(int descriptor, int limitMs) {
    pollfd watch{.fd = descriptor, .events = POLLIN};
    return poll(&watch, 1, limitMs) > 0;
  }

  int listener_;
  int client_ = -1;
  int port_ = 0;
};

}  // namespace core::test
