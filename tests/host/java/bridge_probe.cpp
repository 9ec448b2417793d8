// The native half of BridgeTest.java.
#include <fmt/core.h>

#include "host/java/java_host.h"
#include "host/methods.h"

// Calls the host functions through a JavaHost made for the calling class and returns one line for
// each call. A line also says if a Java exception is still pending after its call.
extern "C" JNIEXPORT jstring JNICALL Java_BridgeTest_callTheHost(JNIEnv* env, jclass type) {
  host::java::JavaHost java(env, type);
  host::install(&java);
  std::string lines;
  const auto note = [&](std::string_view what, const auto& result) {
    lines += fmt::format("{} {}{}\n", what, result, env->ExceptionCheck() ? ", exception pending" : "");
  };

  // The last character before the exclamation mark lies beyond 16 bits, so Java holds it as two
  // units.
  note("toast", host::showToast("元宝不足𠀀!"));
  note("zone", host::user_cho_zone(3));
  note("version", host::openUrl3().value_or(-1));
  note("user", host::startUserCenter2().value_or("none"));
  note("token", host::startUserCenter3().value_or("none"));
  note("network", host::checkNetworkInfo().value_or(-1));
  note("exit", host::ExitMyGame());
  note("missing static", host::disclaimer());
  note("missing on the activity", host::RestartMyGame());
  note("other signature", host::openfunction(2));
  note("throwing", host::openUrl2().value_or(-1));

  // The host is a local variable, so it must be uninstalled before the function returns.
  host::install(nullptr);
  return host::java::toJava(env, lines);
}
