// A host written in Java, reached through JNI. It belongs to the thread that `env` belongs to.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

#include "host/host.h"

namespace host::java {

class JavaHost final : public Host {
 public:
  // `type` is the host's class. The reference must outlive this object.
  JavaHost(JNIEnv* env, jclass type) : env_(env), type_(type) {}

  // A method that throws counts as missing. No exception is ever left pending.
  std::optional<Value> call(const Method& method, const Value& argument) override;

 private:
  std::optional<Value> callStatic(const Method& method, const jvalue& argument);
  std::optional<Value> callOnActivity(const Method& method, const jvalue& argument);
  jmethodID orSkipped(jmethodID method);

  JNIEnv* env_;
  jclass type_;
};

// Real UTF-8, where JNI's own conversions use a dialect that garbles characters beyond U+FFFF.
// On failure an exception is pending.
jstring toJava(JNIEnv* env, std::string_view text);
std::string fromJava(JNIEnv* env, jstring text);

}  // namespace host::java
