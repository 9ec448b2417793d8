/*
 * Traces a message, then either hands it to the host's toast or draws it as a node on the current
 * scene. On the drawing channel nothing appears while there is no director or no scene.
 */
#include "core/tip.h"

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
  // After 2.5 seconds of rest and 1 of fading the node removes itself, so no caller keeps track of
  // it.
  tip.run(act::sequence({act::delay(kStayTime), act::fadeOut(kFadeTime), act::remove()}));
}

}  // namespace

void showtip(std::string_view text) {
  engine::trace(engine::Trace::Tip, text);
  if (_TERRACE() != Channel::DrawnTips) {
    host::showToast(text);
  } else if (engine::hasDirector() && engine::director().scene()) {
    drawTip(text, *engine::director().scene());
  }
}

void showtip(const Gb& text) { showtip(gbkcopy2(text)); }

}  // namespace core
