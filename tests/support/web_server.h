// A real HTTP server on a free loopback port, for the length of a test.
#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace support {

// Waits for something that another thread does. The limit only keeps a failing test from hanging.
inline bool eventually(const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

class WebServer {
 public:
  // `answer` serves every GET, on one of the server's threads.
  explicit WebServer(httplib::Server::Handler answer) {
    server_.Get(".*", std::move(answer));
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    eventually([this] { return server_.is_running(); });
  }
  ~WebServer() { server_.stop(); }

  std::string url(const std::string& path = "") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::jthread thread_;
};

// Announces all of `body` but sends only its first half, and hangs up once `until` holds.
inline void sendHalf(httplib::Response& response, const std::string& body, std::function<bool()> until) {
  response.set_content_provider(body.size(), "application/octet-stream",
                                [body, until](std::size_t, std::size_t, httplib::DataSink& sink) {
                                  sink.write(body.data(), body.size() / 2);
                                  eventually(until);
                                  return false;
                                });
}

}  // namespace support
