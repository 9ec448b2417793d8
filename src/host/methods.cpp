/*
 * Gives each host method a typed function that fixes its name, signature and receiver. They go
 * through `tell`, which reports only whether the host has the method, or `ask`, which also wants a
 * result of the right type; `user_key` alone uses `call` directly. `call` forwards to the
 * installed host and traces the calls that it answered.
 */
#include "host/methods.h"

#include <fmt/core.h>

#include "engine/secret_text.h"
#include "engine/trace.h"
#include "host/host.h"

namespace host {
namespace {

// What the channel's sign-in methods expect to be passed.
constexpr int kSignInRequest = 823;

enum class Argument { Traced, Secret };

// With a number 6, "openUrl" is written as "openUrl(6)"; without an argument the bare name is
// given.
std::string describe(const Method& method, const Value& argument) {
  if (const auto* number = std::get_if<int>(&argument)) return fmt::format("{}({})", method.name, *number);
  if (const auto* text = std::get_if<std::string>(&argument))
    return fmt::format("{}({})", method.name, *text);
  return method.name;
}

std::optional<Value> call(const Method& method, const Value& argument = {},
                          Argument kind = Argument::Traced) {
  // With no host installed, the call looks the same as a method that the host lacks.
  if (!installed()) return std::nullopt;
  std::optional<Value> result = installed()->call(method, argument);
  // A missing method leaves no trace. For a secret argument the trace holds the name alone.
  if (result)
    engine::trace(engine::Trace::Host, kind == Argument::Secret ? method.name : describe(method, argument));
  return result;
}

// True for a method that returns nothing as well, since its empty value is still a value.
bool tell(const Method& method, const Value& argument = {}) { return call(method, argument).has_value(); }

template <class Result>
std::optional<Result> ask(const Method& method, const Value& argument = {}) {
  const std::optional<Value> result = call(method, argument);
  // A missing method and a result of another type look alike to the caller. A host that answers a
  // text method with the empty value thus gives nothing here.
  if (!result || !std::holds_alternative<Result>(*result)) return std::nullopt;
  return std::get<Result>(*result);
}

}  // namespace

bool ExitMyGame() { return tell({"ExitMyGame", "()V", Receiver::Activity}); }
bool RestartMyGame() { return tell({"RestartMyGame", "()V", Receiver::Activity}); }
bool showToast(std::string_view text) {
  return tell({"showToast", "(Ljava/lang/String;)V"}, std::string(text));
}
std::optional<int> openUrl3() { return ask<int>({"openUrl3", "()I"}); }

std::optional<int> checkNetworkInfo() { return ask<int>({"checkNetworkInfo", "()I", Receiver::Activity}); }
bool openUrl4() { return tell({"openUrl4", "()V"}); }

bool startUserCenter() { return tell({"startUserCenter", "()V"}); }
std::optional<std::string> startUserCenter2() {
  // The signature takes an int, so the request number has to be passed although the caller has no
  // argument to give.
  return ask<std::string>({"startUserCenter2", "(I)Ljava/lang/String;"}, kSignInRequest);
}
std::optional<std::string> startUserCenter3() {
  return ask<std::string>({"startUserCenter3", "(I)Ljava/lang/String;"}, kSignInRequest);
}

bool user_uid(std::string_view id) { return tell({"user_uid", "(Ljava/lang/String;)V"}, std::string(id)); }
// The key goes to the host, and no copy of it stays behind.
bool user_key(std::string_view key) {
  // Kept in a named value, not a temporary, so that its buffer can still be reached after the
  // call.
  Value argument = std::string(key);
  const bool told = call({"user_key", "(Ljava/lang/String;)V"}, argument, Argument::Secret).has_value();
  std::string& text = std::get<std::string>(argument);
  // Wiped whether or not the host had the method; `told` was taken before, so the result is
  // unaffected.
  engine::wipe(text.data(), text.size());
  return told;
}
bool GetUserID(std::string_view account) {
  return tell({"GetUserID", "(Ljava/lang/String;)V"}, std::string(account));
}
bool user_cho_zone(int zone) { return tell({"user_cho_zone", "(I)V"}, zone); }

// The text that this method returns is dropped; only its presence is reported.
bool pelunordonghua() { return tell({"pelunordonghua", "()Ljava/lang/String;"}); }
bool disclaimer() { return tell({"disclaimer", "()V"}); }
bool executeZev() { return tell({"executeZev", "()V"}); }
bool showSocial() { return tell({"showSocial", "()V"}); }
bool showSocial2() { return tell({"showSocial2", "()V"}); }
bool openfunction(int page) { return tell({"openfunction", "(I)V"}, page); }

// The returned text is ignored here too, so true means that the host took the call, not that a
// payment succeeded. The desktop host reports that through `openUrl2`.
bool openUrl(int amount) { return tell({"openUrl", "(I)Ljava/lang/String;"}, amount); }
std::optional<int> openUrl2() { return ask<int>({"openUrl2", "()I"}); }

}  // namespace host
