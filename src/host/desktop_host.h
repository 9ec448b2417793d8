// The host of a desktop window. It stands in for a channel's sign-in, and takes no real payment.
#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>

#include "engine/node.h"
#include "host/host.h"

namespace host {

class ToastView;

class DesktopHost final : public Host {
 public:
  struct Options {
    // The user id that the player is signed in under. Empty: nobody can sign in.
    std::string account;
    // Where the update server's pages are, as in "http://127.0.0.1:8080".
    std::string page_base;
    // Called in the middle of a step, so they should only ask the frame loop to end. After a restart's
    // shutdown, the program calls `relaunch`.
    std::function<void()> exit;
    std::function<void()> restart;
  };

  static constexpr int kClientVersion = 100;

  explicit DesktopHost(Options options);
  ~DesktopHost() override;

  std::optional<Value> call(const Method& method, const Value& argument) override;

  // Whether a payment is on its way. It takes real time, which a virtual clock has to wait for.
  bool isPaying() const;

 private:
  class Payment;

  // Each gives the result of the host's method that it serves.
  Value showToast(std::string text);
  Value network() const;
  Value signIn();
  Value signOut();
  Value userId() const;
  Value token() const;
  Value pay(int amount);
  Value paymentState() const;

  Options options_;
  std::optional<std::string> token_;  // set while the player is signed in
  std::list<Payment> payments_;       // the last started is at the back
  engine::Ref<ToastView> toasts_;     // on the director's overlay, from the first toast on
};

// Replaces this process by a fresh one with the same command line. Returns only if that fails.
void relaunch(char* const* argv);

}  // namespace host
