/*
 * Turns a host call into a JNI call on a static method or on the activity object. `call` opens a
 * frame for local references, converts the argument, dispatches by receiver, and checks for
 * exceptions once at the end. The helpers may therefore return early with an exception pending,
 * whatever value they give. Text crosses as UTF-8 byte arrays that Java's own String class encodes
 * and decodes.
 */
#include "host/java/java_host.h"

namespace host::java {
namespace {

constexpr jint kReferencesPerCall = 16;

enum class Result { Nothing, Number, Text };

// Reads the return type from the signature's end: "()I" is a number and "(I)V" nothing. Whatever
// else is left is treated as a String, so a method must return void, int or String.
Result resultOf(const Method& method) {
  const std::string_view signature = method.signature;
  if (signature.ends_with(")V")) return Result::Nothing;
  return signature.ends_with(")I") ? Result::Number : Result::Text;
}

std::optional<Value> textResult(JNIEnv* env, jobject text) {
  // A null String becomes the empty value, not an empty text.
  if (env->ExceptionCheck() || !text) return Value();
  return fromJava(env, static_cast<jstring>(text));
}

}  // namespace

std::optional<Value> JavaHost::call(const Method& method, const Value& argument) {
  std::optional<Value> result;
  // The frame loop never returns to Java, so nothing else would free the call's local references.
  if (env_->PushLocalFrame(kReferencesPerCall) == JNI_OK) {
    // A union with room for the one argument. Without an argument it stays zeroed, and a method
    // that takes none does not read it.
    jvalue passed{};
    if (const auto* number = std::get_if<int>(&argument)) passed.i = *number;
    if (const auto* text = std::get_if<std::string>(&argument)) passed.l = toJava(env_, *text);
    // `toJava` may have raised an exception, and JNI forbids calling methods while one is pending.
    if (!env_->ExceptionCheck()) {
      result =
          method.receiver == Receiver::Class ? callStatic(method, passed) : callOnActivity(method, passed);
    }
    // The result has already been copied into C++ values, so no reference needs to survive the
    // frame.
    env_->PopLocalFrame(nullptr);
  }
  // Also catches the OutOfMemoryError that a failed `PushLocalFrame` raises.
  if (!env_->ExceptionCheck()) return result;
  env_->ExceptionDescribe();  // Prints the host's fault, and clears it.
  return std::nullopt;
}

std::optional<Value> JavaHost::callStatic(const Method& method, const jvalue& argument) {
  const jmethodID id = orSkipped(env_->GetStaticMethodID(type_, method.name, method.signature));
  if (!id) return std::nullopt;
  switch (resultOf(method)) {
    case Result::Number: return env_->CallStaticIntMethodA(type_, id, &argument);
    case Result::Text: return textResult(env_, env_->CallStaticObjectMethodA(type_, id, &argument));
    // Leaves the switch for the empty value below, which says that the method exists.
    case Result::Nothing: env_->CallStaticVoidMethodA(type_, id, &argument);
  }
  return Value();
}

std::optional<Value> JavaHost::callOnActivity(const Method& method, const jvalue& argument) {
  const jmethodID getter = orSkipped(env_->GetStaticMethodID(type_, "rtnActivity", "()Ljava/lang/Object;"));
  const jobject activity = getter ? env_->CallStaticObjectMethod(type_, getter) : nullptr;
  // The activity is fetched anew for each call. A missing getter, an exception in it or a null
  // result all make the method count as missing.
  if (env_->ExceptionCheck() || !activity) return std::nullopt;
  const jmethodID id =
      orSkipped(env_->GetMethodID(env_->GetObjectClass(activity), method.name, method.signature));
  if (!id) return std::nullopt;
  switch (resultOf(method)) {
    case Result::Number: return env_->CallIntMethodA(activity, id, &argument);
    case Result::Text: return textResult(env_, env_->CallObjectMethodA(activity, id, &argument));
    case Result::Nothing: env_->CallVoidMethodA(activity, id, &argument);
  }
  return Value();
}

// A failed look-up raises NoSuchMethodError, which here is no fault.
jmethodID JavaHost::orSkipped(jmethodID method) {
  // JNI allows few calls while an exception is pending, so it is cleared before the caller goes
  // on.
  if (!method) env_->ExceptionClear();
  return method;
}

// Builds the text as `new String(bytes, "UTF-8")` would in Java. The size counts bytes, so the
// text may hold zero bytes and needs no terminator.
jstring toJava(JNIEnv* env, std::string_view text) {
  const auto size = static_cast<jsize>(text.size());
  const jbyteArray bytes = env->NewByteArray(size);
  const jstring charset = bytes ? env->NewStringUTF("UTF-8") : nullptr;
  if (!charset) return nullptr;
  env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
  const jclass type = env->GetObjectClass(charset);
  const jmethodID decode = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
  return static_cast<jstring>(env->NewObject(type, decode, bytes, charset));
}

std::string fromJava(JNIEnv* env, jstring text) {
  const jstring charset = env->NewStringUTF("UTF-8");
  if (!charset) return {};
  const jmethodID encode =
      env->GetMethodID(env->GetObjectClass(charset), "getBytes", "(Ljava/lang/String;)[B");
  const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, encode, charset));
  // After an exception `bytes` is not usable; the empty text returned is a placeholder.
  if (env->ExceptionCheck()) return {};
  std::string result(env->GetArrayLength(bytes), '\0');
  env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()),
                          reinterpret_cast<jbyte*>(result.data()));
  return result;
}

}  // namespace host::java
