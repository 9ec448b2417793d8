// The program that the game runs inside: it owns sign-in, payment, toasts, exit and restart.
// Game code calls it through the typed functions of "host/methods.h", on the frame thread.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace host {

// An argument or a result: nothing, a number or UTF-8 text. No method takes more than one argument.
using Value = std::variant<std::monostate, int, std::string>;

enum class Receiver {
  Class,     // a static method
  Activity,  // a method of the object that the static `rtnActivity` returns
};

struct Method {
  const char* name;
  const char* signature;  // as JNI writes it: "(I)Ljava/lang/String;"
  Receiver receiver = Receiver::Class;
};

class Host {
 public:
  virtual ~Host() = default;

  // The method's result, or nothing if the host has no such method.
  virtual std::optional<Value> call(const Method& method, const Value& argument) = 0;
};

// Makes `host` the process's one host, without owning it. While there is none, every method is missing.
void install(Host* host);
Host* installed();

}  // namespace host
