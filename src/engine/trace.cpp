/*
 * Passes each trace to the process's one listener; a new listener replaces the old, and without
 * one traces are dropped.
 */
#include "engine/trace.h"

namespace engine {

namespace {
std::function<void(Trace, std::string_view)> traceListener;
}

void trace(Trace kind, std::string_view what) {
  if (traceListener) traceListener(kind, what);
}

void listenToTrace(std::function<void(Trace, std::string_view)> listener) {
  traceListener = std::move(listener);
}

}  // namespace engine
