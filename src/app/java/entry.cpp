// The native methods of kingdoms.HostActivity: all that libkingdoms.so exports.
#include <cstdlib>
#include <string>
#include <vector>

#include "app/run.h"
#include "engine/director.h"
#include "host/java/java_host.h"

extern "C" JNIEXPORT jint JNICALL Java_kingdoms_HostActivity_run(JNIEnv* env, jclass type,
                                                                 jobjectArray flags) {
  // The first entry stands where a program's name would, because the parser does not read argv[0]
  // as a flag.
  std::vector<std::string> arguments = {"kingdoms"};
  for (jsize index = 0; index < env->GetArrayLength(flags); ++index) {
    arguments.push_back(
        host::java::fromJava(env, static_cast<jstring>(env->GetObjectArrayElement(flags, index))));
    // With a Java exception pending, most JNI calls are forbidden, so the run ends before a host
    // is made.
    if (env->ExceptionCheck()) return EXIT_FAILURE;
  }
  // The pointers refer into arguments, so those strings must not change or move until run returns.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  // A null pointer ends argv, as it does for main; the count given to run leaves it out.
  argv.push_back(nullptr);

  host::java::JavaHost host(env, type);
  return app::run(static_cast<int>(arguments.size()), argv.data(), &host);
}

extern "C" JNIEXPORT void JNICALL Java_kingdoms_HostActivity_end(JNIEnv*, jclass) {
  engine::director().end();
}
