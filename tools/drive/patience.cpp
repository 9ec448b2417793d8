/*
 * Spends real time on answers from outside the process, and adds it to a total that callers can
 * subtract. Both waits adapt their limit: an answer restores it to 80 ms, and silence cuts it by a
 * quarter (80, 60, 45, 33) down to 2.
 */
#include "drive/patience.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "core/net/game_socket.h"
#include "engine/http.h"

namespace drive {

void Patience::awaitAnswer(const core::CGameSocket& zone) {
  // The exchange stores the new count and yields the old one; if they are equal, nothing was sent
  // since the last call and no answer is due.
  if (std::exchange(bytes_sent_, zone.bytesSent()) == zone.bytesSent()) return;
  const auto start = std::chrono::steady_clock::now();
  if (zone.awaitInput(limit_)) {
    limit_ = kMost;
    std::this_thread::sleep_for(kLeast);  // The answer may be the first of several.
  } else {
    limit_ = std::max(limit_ * 3 / 4, kLeast);
  }
  spent_ += std::chrono::steady_clock::now() - start;
}

}  // namespace drive

namespace drive {

void Patience::awaitPages() {
  if (!engine::http::Fetch::anyPending()) return;
  const auto start = std::chrono::steady_clock::now();
  page_limit_ = engine::http::Fetch::awaitAny(page_limit_) ? kMost : std::max(page_limit_ * 3 / 4, kLeast);
  spent_ += std::chrono::steady_clock::now() - start;
}

}  // namespace drive
