// HTTP GETs: blocking ones, usable from any thread, and a fetch that the frame thread polls without waiting.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace engine::http {

struct Limits {
  std::chrono::milliseconds connect = std::chrono::seconds(10);
  // Zero allows any time, so long as data keep coming.
  std::chrono::milliseconds total = std::chrono::seconds(10);
  // A transfer that brings fewer than `slowest` bytes a second over a stretch of `stall` fails.
  std::int64_t slowest = 1;
  std::chrono::milliseconds stall = std::chrono::seconds(30);
  // A stop request ends the transfer at once, as a failure.
  std::stop_token stop;
};

// The body of a small page. Nothing if it did not arrive whole, or came with any status but 200.
std::optional<std::string> get(const std::string& url, const Limits& limits = {});

// Takes each piece of a body with the body's whole size (0 if unknown); returns false to give up.
using Sink = std::function<bool(std::string_view piece, std::int64_t size)>;

// As `get`, for a body of any size.
bool download(const std::string& url, const Limits& limits, const Sink& sink);

// The time by which a fetch keeps its total limit, in seconds.
using Clock = std::function<double()>;

// As `get`, but it runs only while its owner polls it, and never waits. Its total limit is kept on `clock`
// (real time if none), so that a virtual clock can bring it about at once; the other limits are kept in
// real time as well. Destroying it abandons the transfer.
class Fetch {
 public:
  explicit Fetch(const std::string& url, const Limits& limits = {}, Clock clock = {});
  ~Fetch();
  Fetch(const Fetch&) = delete;
  Fetch& operator=(const Fetch&) = delete;

  // Moves the transfer on. True once it has ended, and from then on.
  bool poll();
  // Once `poll` has said so: what `get` would have given.
  const std::optional<std::string>& body() const { return body_; }

  // Whether any fetch has not yet ended.
  static bool anyPending();
  // Waits at most `limit` for something to happen to a pending fetch; false if nothing did. For a clock
  // that runs faster than real time, from the thread that polls.
  static bool awaitAny(std::chrono::milliseconds limit);

 private:
  struct Transfer;
  std::unique_ptr<Transfer> transfer_;
  std::optional<std::string> body_;
};

// `text` as the value of a query parameter.
std::string escape(std::string_view text);

}  // namespace engine::http
