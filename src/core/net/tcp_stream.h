// A non-blocking IPv4 connection: the only code of the client that calls the system's sockets.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace core {

// The host's first address in dotted decimal; empty when the name does not resolve.
std::string resolveHost(const std::string& host);

class TcpStream {
 public:
  enum class State { Closed, Connecting, Open };
  enum class Outcome { Done, WouldBlock, PeerClosed, Failed };
  struct Transfer {
    Outcome outcome;
    size_t count = 0;
  };

  TcpStream() = default;
  ~TcpStream() { close(); }
  TcpStream(const TcpStream&) = delete;
  TcpStream& operator=(const TcpStream&) = delete;

  State state() const { return state_; }

  // Closes, and starts to connect to an address in dotted decimal. It stays closed if that fails at once.
  void connect(const std::string& ip, int port);

  // Waits for the connect to end, one way or the other. It is still `Connecting` if the time runs out.
  State await(std::chrono::milliseconds limit);

  Transfer send(std::span<const uint8_t> bytes);
  Transfer receive(std::span<uint8_t> room);
  Outcome peek();
  // Whether there is something to receive, or the connection ends, within the limit.
  bool awaitInput(std::chrono::milliseconds limit) const;

  // Returns at once; the system still delivers what it has accepted for sending.
  void close();

 private:
  int descriptor_ = -1;
  State state_ = State::Closed;
};

}  // namespace core
