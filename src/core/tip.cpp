#include "core/tip.h"

#include <string>
#include <utility>
#include <vector>

#include "core/build_settings.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/trace.h"
#include "host/methods.h"

namespace core {
namespace {

constexpr engine::Place kTipPlace{240, 110, 200};
constexpr engine::Seconds kStayTime = 2.5;
constexpr engine::Seconds kFadeTime = 1;

void drawTip(std::string_view text, engine::Node& layer) {
  namespace act = engine::act;
  engine::Node& tip = layer.add(kTipPlace);
  tip.addSprite("Thing/cue.png", {});
  tip.addLabel(text, {.size = 20}, {});
  tip.run(act::sequence({act::delay(kStayTime), act::fadeOut(kFadeTime), act::remove()}));
}

int holds = 0;
const engine::Director* flushing = nullptr;  // the director whose overlay will show the waiting tips
std::vector<std::string> waiting;

void show(std::string_view text) {
  if (_TERRACE() != Channel::DrawnTips) {
    host::showToast(text);
  } else if (engine::hasDirector() && engine::director().scene()) {
    drawTip(text, *engine::director().scene());
  }
}

// At the end of the step, so that a hold taken in the same step as the tip still keeps it back, and a
// tip whose screen is leaving shows on the one that comes.
void flushSoon() {
  if (flushing == &engine::director()) return;
  flushing = &engine::director();
  engine::director().overlay().after(0, [] {
    flushing = nullptr;
    if (holds > 0) return;
    for (const std::string& text : std::exchange(waiting, {})) show(text);
  });
}

}  // namespace

void showtip(std::string_view text) {
  engine::trace(engine::Trace::Tip, text);
  if (!engine::hasDirector()) return show(text);
  waiting.emplace_back(text);
  flushSoon();
}

TipHold::TipHold() { ++holds; }

void TipHold::forgetWaiting() { waiting.clear(); }

TipHold::~TipHold() {
  if (--holds > 0 || waiting.empty()) return;
  if (engine::hasDirector()) {
    flushSoon();
  } else {
    waiting.clear();
  }
}

void showtip(const Gb& text) { showtip(gbkcopy2(text)); }

}  // namespace core
