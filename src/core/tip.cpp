#include "core/tip.h"

#include "engine/trace.h"
#include "host/methods.h"

namespace core {

void showtip(std::string_view text) {
  engine::trace(engine::Trace::Tip, text);
  host::showToast(text);
}

void showtip(const Gb& text) { showtip(gbkcopy2(text)); }

}  // namespace core
