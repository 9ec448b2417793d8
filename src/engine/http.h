// A blocking HTTP GET, usable from any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace engine::http {

struct Limits {
  std::chrono::milliseconds connect = std::chrono::seconds(10);
  // Zero allows any time, so long as data keep coming.
  std::chrono::milliseconds total = std::chrono::seconds(10);
  // A stop request ends the transfer at once, as a failure.
  std::stop_token stop;
};

// The body of a small page. Nothing if it did not arrive whole, or came with any status but 200.
std::optional<std::string> get(const std::string& url, const Limits& limits = {});

// Takes each piece of a body with the body's whole size (0 if unknown); returns false to give up.
using Sink = std::function<bool(std::string_view piece, std::int64_t size)>;

// As `get`, for a body of any size.
bool download(const std::string& url, const Limits& limits, const Sink& sink);

// `text` as the value of a query parameter.
std::string escape(std::string_view text);

}  // namespace engine::http
