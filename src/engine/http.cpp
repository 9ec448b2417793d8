#include "engine/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace engine::http {
namespace {

constexpr long kStatusOk = 200;
constexpr long kMaxRedirects = 5;
constexpr long kStallSeconds = 30;
constexpr int kPollMilliseconds = 1000;
constexpr std::size_t kMaxPageBytes = 1 << 20;

struct Transfer {
  CURL* curl;
  const Sink& sink;
};

bool statusIsOk(CURL* curl) {
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  return status == kStatusOk;
}

std::size_t receive(char* bytes, std::size_t, std::size_t count, void* context) {
  const auto& transfer = *static_cast<Transfer*>(context);
  curl_off_t size = 0;
  curl_easy_getinfo(transfer.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
  const bool taken =
      statusIsOk(transfer.curl) && transfer.sink({bytes, count}, std::max<curl_off_t>(size, 0));
  return taken ? count : 0;
}

void configure(CURL* curl, const std::string& url, const Limits& limits) {
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a slow name look-up.
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count()));
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  // A proxy named in the environment could not reach this machine's own servers.
  if (url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:")) {
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost");
  }
}

// Runs the transfer through the multi interface, whose wait a stop request can break.
bool perform(CURL* curl, const std::stop_token& stop) {
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
  if (!multi || curl_multi_add_handle(multi.get(), curl) != CURLM_OK) return false;
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
  int running = 0;
  while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
    curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }
  int queued = 0;
  const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
  const bool done = outcome && outcome->data.result == CURLE_OK;
  curl_multi_remove_handle(multi.get(), curl);
  return done;
}

}  // namespace

bool download(const std::string& url, const Limits& limits, const Sink& sink) {
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(ready ? curl_easy_init() : nullptr,
                                                                 curl_easy_cleanup);
  if (!curl) return false;
  Transfer transfer{curl.get(), sink};
  configure(curl.get(), url, limits);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &transfer);
  return perform(curl.get(), limits.stop) && statusIsOk(curl.get());
}

std::optional<std::string> get(const std::string& url, const Limits& limits) {
  std::string body;
  const bool whole = download(url, limits, [&](std::string_view piece, std::int64_t) {
    body += piece;
    return body.size() <= kMaxPageBytes;
  });
  if (!whole) return std::nullopt;
  return body;
}

std::string escape(std::string_view text) {
  if (text.empty()) return {};  // To libcurl a length of 0 means "up to the NUL".
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

}  // namespace engine::http
