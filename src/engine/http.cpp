/*
 * Fetches over HTTP with libcurl, either blocking the caller (`download`, `get`) or a little at
 * each `poll` of a `Fetch`. Both ways set up their handle alike, pass on body bytes only under
 * status 200, and give up when the transfer becomes too slow. Running fetches are also listed in
 * shared state under a mutex, so that one call can wait for network activity without knowing who
 * owns them.
 */
#include "engine/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace engine::http {
namespace {

using SteadyClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr long kStatusOk = 200;
constexpr long kMaxRedirects = 5;
constexpr std::size_t kMaxPageBytes = 1 << 20;
constexpr milliseconds kLongestWait{1000};
constexpr milliseconds kShortestWait{10};
constexpr int kWaitsAStall = 4;  // so that a stall is seen soon after it has lasted long enough

std::atomic<int> pending_fetches = 0;
std::mutex pending_mutex;
// Holds only fetches that libcurl accepted, whereas the count above includes those that failed to
// start, until they are polled or destroyed.
std::vector<CURLM*> pending_multis;

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Multi = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

// Whether the slowest rate has been kept over each stretch of the stall time so far.
class Pace {
 public:
  explicit Pace(const Limits& limits) : slowest_(limits.slowest), stall_(limits.stall) {}

  // Judges one stretch at a time: with a slowest rate of 1000 and a stall time of 5000 ms, each
  // stretch must bring 5000 bytes. The first begins when this is made, so connecting counts
  // towards it. A stall time of 0 turns the check off.
  bool kept(curl_off_t received) {
    const auto now = SteadyClock::now();
    if (stall_.count() <= 0 || now - since_ < stall_) return true;
    const bool fast = received - received_since_ >= slowest_ * stall_.count() / 1000;
    since_ = now;
    received_since_ = received;
    return fast;
  }

 private:
  std::int64_t slowest_;
  milliseconds stall_;
  SteadyClock::time_point since_ = SteadyClock::now();
  curl_off_t received_since_ = 0;
};

// libcurl keeps the address of this, so it must stay where it is and outlive the handle.
struct Receiver {
  CURL* curl = nullptr;
  Sink sink;
  Pace pace;
};

bool statusIsOk(CURL* curl) {
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  return status == kStatusOk;
}

// Returning less than `count` makes libcurl abort the transfer, which is how a wrong status or an
// unwilling sink ends it. An unknown length arrives as -1 and is passed on as 0.
std::size_t receive(char* bytes, std::size_t, std::size_t count, void* context) {
  auto& receiver = *static_cast<Receiver*>(context);
  curl_off_t size = 0;
  curl_easy_getinfo(receiver.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
  const bool taken =
      statusIsOk(receiver.curl) && receiver.sink({bytes, count}, std::max<curl_off_t>(size, 0));
  return taken ? count : 0;
}

int progress(void* context, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
  return static_cast<Receiver*>(context)->pace.kept(received) ? 0 : 1;
}

Easy makeEasy(const std::string& url, const Limits& limits, Receiver& receiver) {
  // Set up once for the whole process. If that fails, every later handle is null and its transfer
  // fails.
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  Easy easy(ready ? curl_easy_init() : nullptr, curl_easy_cleanup);
  CURL* curl = easy.get();
  if (!curl) return easy;
  receiver.curl = curl;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  // Without this libcurl may use signals for its timeouts, which does not suit a program with
  // several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a slow name look-up.
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
  // To libcurl a total of 0 means no limit; `Transfer` treats its own deadline the same way.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count()));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &receiver);
  // A proxy named in the environment could not reach this machine's own servers.
  if (url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:")) {
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost");
  }
  return easy;
}

// Whether the transfer that `multi` has finished went well.
bool succeeded(CURLM* multi, CURL* curl) {
  // The multi holds a single transfer, so the first message is the one wanted. The status is
  // checked again because a response without a body never reaches `receive`.
  int queued = 0;
  const CURLMsg* outcome = curl_multi_info_read(multi, &queued);
  return outcome && outcome->msg == CURLMSG_DONE && outcome->data.result == CURLE_OK && statusIsOk(curl);
}

// Runs the transfer through the multi interface, whose wait a stop request can break.
bool perform(CURL* curl, const Limits& limits) {
  const Multi multi(curl_multi_init(), curl_multi_cleanup);
  if (!multi || curl_multi_add_handle(multi.get(), curl) != CURLM_OK) return false;
  // Declared after `multi`, so it is destroyed first: no stop request can wake a multi that has
  // been freed.
  const std::stop_callback wake(limits.stop, [&] { curl_multi_wakeup(multi.get()); });
  // A stall time of 2000 ms gives waits of 500 ms; one of 20000 ms is held to 1000.
  const int wait =
      static_cast<int>(std::clamp(limits.stall / kWaitsAStall, kShortestWait, kLongestWait).count());
  int running = 0;
  while (!limits.stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK &&
         running > 0) {
    curl_multi_poll(multi.get(), nullptr, 0, wait, nullptr);
  }
  // A stop before the first round also leaves `running` at 0, but then there is no message and the
  // result is false.
  const bool done = running == 0 && succeeded(multi.get(), curl);
  curl_multi_remove_handle(multi.get(), curl);
  return done;
}

bool takePiece(std::string& body, std::string_view piece) {
  body += piece;
  return body.size() <= kMaxPageBytes;
}

}  // namespace

// The sink may already have taken pieces when this returns false, so what it holds counts only
// after true.
bool download(const std::string& url, const Limits& limits, const Sink& sink) {
  Receiver receiver{.sink = sink, .pace = Pace(limits)};
  const Easy curl = makeEasy(url, limits, receiver);
  return curl && perform(curl.get(), limits);
}

std::optional<std::string> get(const std::string& url, const Limits& limits) {
  std::string body;
  if (!download(url, limits, [&](std::string_view piece, std::int64_t) { return takePiece(body, piece); }))
    return std::nullopt;
  return body;
}

// The order of the members matters. The sink and libcurl point into this object, so it is never
// copied, and `body` and `receiver` come before the handles in order to outlive them.
struct Fetch::Transfer {
  Transfer(const std::string& url, const Limits& limits, Clock given)
      : receiver{.sink = [this](std::string_view piece, std::int64_t) { return takePiece(body, piece); },
                 .pace = Pace(limits)},
        easy(makeEasy(url, limits, receiver)),
        multi(curl_multi_init(), curl_multi_cleanup),
        clock(
            given
                ? std::move(given)
                : [] { return std::chrono::duration<double>(SteadyClock::now().time_since_epoch()).count(); }),
        deadline(limits.total.count() > 0 ? clock() + std::chrono::duration<double>(limits.total).count()
                                          : 0),
        added(easy && multi && curl_multi_add_handle(multi.get(), easy.get()) == CURLM_OK) {
    ++pending_fetches;
    const std::lock_guard lock(pending_mutex);
    if (added) pending_multis.push_back(multi.get());
  }

  ~Transfer() {
    if (added) {
      // Taken off the list under the lock before the multi is freed, so `awaitAny` never polls a
      // dead one.
      const std::lock_guard lock(pending_mutex);
      std::erase(pending_multis, multi.get());
      curl_multi_remove_handle(multi.get(), easy.get());
    }
    --pending_fetches;
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  std::string body;
  Receiver receiver;
  Easy easy;
  Multi multi;
  Clock clock;
  double deadline;
  bool added;
};

Fetch::Fetch(const std::string& url, const Limits& limits, Clock clock)
    : transfer_(std::make_unique<Transfer>(url, limits, std::move(clock))) {}

Fetch::~Fetch() = default;

// Does what can be done now without waiting. True means finished, well or not; `body_` is set only
// on success. A transfer that completes in this very call still counts, even past its deadline.
bool Fetch::poll() {
  if (!transfer_) return true;
  Transfer& transfer = *transfer_;
  int running = 0;
  const bool working = transfer.added && curl_multi_perform(transfer.multi.get(), &running) == CURLM_OK;
  if (working && running > 0 && (transfer.deadline == 0 || transfer.clock() < transfer.deadline))
    return false;
  if (working && running == 0 && succeeded(transfer.multi.get(), transfer.easy.get()))
    body_ = std::move(transfer.body);
  transfer_.reset();
  return true;
}

bool Fetch::anyPending() { return pending_fetches > 0; }

bool Fetch::awaitAny(milliseconds limit) {
  // Held during the whole wait, so that the multi cannot be freed meanwhile. Starting or ending a
  // fetch on another thread may therefore block for up to `limit`.
  const std::unique_lock lock(pending_mutex);
  if (pending_multis.empty()) return false;
  int events = 0;
  curl_multi_poll(pending_multis.front(), nullptr, 0, static_cast<int>(limit.count()), &events);
  return events > 0;
}

std::string escape(std::string_view text) {
  if (text.empty()) return {};  // To libcurl a length of 0 means "up to the NUL".
  // libcurl allocates the result, so it must go back through `curl_free`. `a b` becomes `a%20b`.
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

}  // namespace engine::http
