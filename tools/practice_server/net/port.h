// A listening TCP port on loopback, and the framed connections that it has accepted.
#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>
#include <list>
#include <span>
#include <string>
#include <utility>

#include "core/protocol/wire.h"

namespace practice {

inline constexpr char kLoopback[] = "127.0.0.1";

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  ~Descriptor() { close(); }

  int get() const { return fd_; }
  void close();

 private:
  int fd_;
};

class Connection {
 public:
  explicit Connection(Descriptor socket) : socket_(std::move(socket)) {}

  // Frames the body, and sends as much as the peer takes now.
  void send(const core::wire::Bytes& body);
  void close() { socket_.close(); }
  bool open() const { return socket_.get() >= 0; }

  // Whether bodies travel as base64 text.
  bool coded = false;
  // Whoever has logged in here; empty until then.
  std::string account;

 private:
  friend class Port;

  bool receive();
  bool take(core::wire::Bytes& payload);
  void flush();

  Descriptor socket_;
  core::wire::Bytes in_;
  core::wire::Bytes out_;
};

class Port {
 public:
  // Gets each body as it arrived, still coded.
  using Handler = std::function<void(Connection&, const core::wire::Bytes&)>;

  // Throws std::runtime_error when the port cannot be had.
  explicit Port(int number);

  int number() const { return number_; }
  std::list<Connection>& connections() { return connections_; }

  void serve(const Handler& handler);
  void dropConnections();

  // Whether one of the ports has something to serve, now or within that time.
  static bool await(std::initializer_list<const Port*> ports, std::chrono::milliseconds patience);

 private:
  void accept();

  Descriptor listener_;
  int number_;
  std::list<Connection> connections_;
};

// One line on standard error, for input that is ignored.
void complain(const std::string& what);

}  // namespace practice
