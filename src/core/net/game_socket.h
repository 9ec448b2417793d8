// A connection to one of the game's servers, polled from the frame thread. Bodies are coded while
// `state::isinitkey` is set.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

#include "core/net/frame_queues.h"
#include "core/net/framing.h"
#include "core/net/tcp_stream.h"

namespace core {

class CGameSocket {
 public:
  enum class Target {
    Stored,         // `ip` and `port`
    AccountServer,  // the host and port of the build settings
  };

  explicit CGameSocket(std::chrono::milliseconds connectLimit = std::chrono::seconds(3))
      : connect_limit_(connectLimit) {}

  static CGameSocket& GetSocket1();  // the account server
  static CGameSocket& GetSocket2();  // the zone server

  // Connects, and waits for the outcome until the limit.
  bool Create(Target target);

  // Starts to connect to the stored address, unless that is under way, and returns at once. Requests may
  // be queued meanwhile; `Check` is true once the connection stands.
  void Reconnect();

  // Whether the connection is alive. One that has ended is destroyed.
  bool Check();

  // Closes, and forgets everything queued or received.
  void Destroy();

  // Queues one message. If there is no room for it even after a flush, the connection is destroyed.
  bool SendMsg(std::span<const uint8_t> body, bool encode = true);

  // Sends as much of the queue as the system takes.
  bool Flush();

  // Takes one message, if a whole one has arrived.
  bool ReceiveMsg(Received& message);

  // For a virtual clock, which has to give the server real time to answer in.
  uint64_t bytesSent() const { return bytes_sent_; }
  bool awaitInput(std::chrono::milliseconds limit) const { return stream_.awaitInput(limit); }

  // The zone server's address, in dotted decimal.
  std::string ip;
  int port = 0;

 private:
  using Clock = std::chrono::steady_clock;

  bool isClosed() const { return stream_.state() == TcpStream::State::Closed; }
  void startConnect(const std::string& address, int addressPort);
  bool isOpen();
  bool recvFromSock();
  bool survives(TcpStream::Outcome outcome);
  bool hasError();

  TcpStream stream_;
  Inbox inbox_;
  Outbox outbox_;
  uint64_t bytes_sent_ = 0;
  std::chrono::milliseconds connect_limit_;
  Clock::time_point connect_deadline_;
};

}  // namespace core
