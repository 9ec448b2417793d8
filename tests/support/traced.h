// Collects one kind of trace for as long as it lives.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/trace.h"

namespace support {

class Traced {
 public:
  explicit Traced(engine::Trace kind) {
    engine::listenToTrace([this, kind](engine::Trace heard, std::string_view what) {
      if (heard == kind) lines_.emplace_back(what);
    });
  }
  Traced(const Traced&) = delete;
  Traced& operator=(const Traced&) = delete;
  ~Traced() { engine::listenToTrace({}); }

  // What was traced since the last call.
  std::vector<std::string> take() { return std::exchange(lines_, {}); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace support
