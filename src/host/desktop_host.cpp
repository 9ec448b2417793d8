/*
 * Answers the game's host calls on a desktop by looking up each method's name and signature in a
 * table of small handlers. Signing in makes a random token, and the user id and token read as a
 * blank until then. A payment runs on its own thread, which fetches a page of the server, while
 * the game asks for its state through a separate method. `relaunch` stands apart and replaces the
 * process image.
 */
#include "host/desktop_host.h"

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string_view>
#include <thread>

#include "engine/director.h"
#include "engine/http.h"
#include "host/methods.h"
#include "host/toast_view.h"

namespace host {
namespace {

constexpr const char* kNotReady = " ";
constexpr const char* kNoSuchPage = "桌面版不提供此功能";
constexpr const char* kCheckTheNetwork = "请在系统设置中检查网络连接";

bool isOnThisMachine(std::string_view url) {
  return url.starts_with("http://127.") || url.starts_with("http://localhost");
}

bool hasNetworkInterface() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // Unknown; a connection will tell.
  // Frees the whole list on every way out of the function, including the early return in the loop.
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An interface without an address has a null `ifa_addr`.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    const bool live = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    // An interface is listed once for each of its addresses, so an entry of another family is
    // passed over and a later one may still count.
    if (live && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

// An empty callback is allowed and does nothing. The empty value still tells the caller that the
// method exists.
Value run(const std::function<void()>& callback) {
  if (callback) callback();
  return {};
}

}  // namespace

// Asks the practice server to credit an amount. Any other server has no such page, so the payment fails.
class DesktopHost::Payment {
 public:
  // The thread writes through `this`, so a payment must stay where it was built; the list that
  // holds payments never moves its elements.
  explicit Payment(std::string url)
      : thread_([this, page = std::move(url)](const std::stop_token& stop) {
          // Only a body of exactly "paid" counts. A request that brings no body compares unequal
          // and so fails too.
          state_ = engine::http::get(page, {.stop = stop}) == "paid" ? kPaymentDone : kPaymentFailed;
        }) {}

  int state() const { return state_; }
  bool isPending() const { return state_ == kPaymentPending; }

 private:
  // Declared before the thread, so it is set before the thread can write it and is destroyed only
  // after the thread has been stopped and joined.
  std::atomic<int> state_ = kPaymentPending;
  std::jthread thread_;
};

DesktopHost::DesktopHost(Options options) : options_(std::move(options)) {}
// Defined here because the list's destructor needs the complete `Payment`, which the header only
// declares.
DesktopHost::~DesktopHost() = default;

// Name and signature must both match; `receiver` plays no part. A handler that takes an argument
// reads it with `std::get`, which throws if the caller passed another kind of value than the
// signature names.
std::optional<Value> DesktopHost::call(const Method& method, const Value& argument) {
  using Self = DesktopHost&;
  using In = const Value&;
  struct Entry {
    std::string_view name;
    std::string_view signature;
    Value (*handle)(Self, In);
  };
  constexpr auto ignore = [](Self, In) { return Value(); };
  constexpr auto noSuchPage = [](Self self, In) { return self.showToast(kNoSuchPage); };
  constexpr auto signOut = [](Self self, In) { return self.signOut(); };

  // The lambdas capture nothing, so they convert to plain function pointers and the table can be a
  // constant. They reach the host through `self`.
  static constexpr Entry kMethods[] = {
      {"ExitMyGame", "()V", [](Self self, In) { return run(self.options_.exit); }},
      {"RestartMyGame", "()V", [](Self self, In) { return run(self.options_.restart); }},
      {"showToast", "(Ljava/lang/String;)V",
       [](Self self, In text) { return self.showToast(std::get<std::string>(text)); }},
      {"openUrl3", "()I", [](Self, In) { return Value(kClientVersion); }},
      {"checkNetworkInfo", "()I", [](Self self, In) { return self.network(); }},
      {"openUrl4", "()V", [](Self self, In) { return self.showToast(kCheckTheNetwork); }},
      {"startUserCenter", "()V", [](Self self, In) { return self.signIn(); }},
      {"startUserCenter2", "(I)Ljava/lang/String;", [](Self self, In) { return self.userId(); }},
      {"startUserCenter3", "(I)Ljava/lang/String;", [](Self self, In) { return self.token(); }},
      {"showSocial", "()V", signOut},
      {"showSocial2", "()V", signOut},
      {"openUrl", "(I)Ljava/lang/String;",
       [](Self self, In amount) { return self.pay(std::get<int>(amount)); }},
      {"openUrl2", "()I", [](Self self, In) { return self.paymentState(); }},
      {"disclaimer", "()V", noSuchPage},
      {"openfunction", "(I)V", noSuchPage},
      // These only keep a channel's own services informed, and the desktop has none.
      {"user_uid", "(Ljava/lang/String;)V", ignore},
      {"user_key", "(Ljava/lang/String;)V", ignore},
      {"GetUserID", "(Ljava/lang/String;)V", ignore},
      {"user_cho_zone", "(I)V", ignore},
      {"executeZev", "()V", ignore},
      {"pelunordonghua", "()Ljava/lang/String;", [](Self, In) { return Value(std::string()); }},
  };

  for (const Entry& entry : kMethods) {
    if (entry.name == method.name && entry.signature == method.signature)
      return entry.handle(*this, argument);
  }
  // No value means that the method is missing, unlike the empty `Value()` of a method that returns
  // nothing.
  return std::nullopt;
}

bool DesktopHost::isPaying() const { return std::ranges::any_of(payments_, &Payment::isPending); }

Value DesktopHost::showToast(std::string text) {
  if (!engine::hasDirector()) return {};
  // Made on the first toast, and again if the reference has become empty since.
  if (!toasts_) toasts_ = engine::director().overlay().add<ToastView>();
  toasts_->push(std::move(text));
  return {};
}

Value DesktopHost::network() const {
  // A server on this machine can be reached without any network, so the interfaces are not looked
  // at then.
  return isOnThisMachine(options_.page_base) || hasNetworkInterface() ? kWlan : kNoNetwork;
}

Value DesktopHost::signIn() {
  // A repeated sign-in keeps the present token, and without an account the token stays unset.
  if (token_ || options_.account.empty()) return {};
  std::random_device random;
  token_ = fmt::format("{:08x}{:08x}{:08x}", random(), random(), random());
  return {};
}

Value DesktopHost::signOut() {
  token_.reset();
  return {};
}

Value DesktopHost::userId() const { return token_ ? options_.account : kNotReady; }
Value DesktopHost::token() const { return token_.value_or(kNotReady); }

Value DesktopHost::pay(int amount) {
  // Without an account no request is sent, and `paymentState` reports that nobody is signed in.
  if (options_.account.empty()) return std::string();
  // An earlier payment that is still on its way is left to arrive.
  payments_.remove_if([](const Payment& payment) { return !payment.isPending(); });
  // The request starts at once on the new payment's thread. As the newest it stands at the back,
  // where `paymentState` looks, even if an older one is still pending.
  payments_.emplace_back(fmt::format("{}/practice/pay?account={}&amount={}", options_.page_base,
                                     engine::http::escape(options_.account), amount));
  return std::string();
}

Value DesktopHost::paymentState() const {
  if (options_.account.empty()) return kPaymentNotSignedIn;
  return payments_.empty() ? kPaymentFailed : payments_.back().state();
}

void relaunch(char* const* argv) {
  constexpr const char* kThisProgram = "/proc/self/exe";
  // `execv` discards whatever is still in the stdio buffers, so they are written out first.
  std::fflush(nullptr);
  // Marks every descriptor from 3 up to be closed by a successful `execv`, and leaves them open if
  // it fails.
  close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);  // No connection outlives the restart.
  // By its own path the process keeps its name; the link serves if the file has been replaced since.
  std::error_code error;
  execv(std::filesystem::read_symlink(kThisProgram, error).c_str(), argv);
  // Reached only when the first `execv` has failed, as it does not return on success.
  execv(kThisProgram, argv);
  std::perror("The game cannot restart itself");
}

}  // namespace host
