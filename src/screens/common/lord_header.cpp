/*
 * Draws the two strips from the lord's game state. The constructors put down the fixed background
 * and a placeholder picture; each refresh empties the nodes that hold changing parts and builds
 * them anew from the state. Nothing here watches the state, so the owner must call a refresh after
 * changing it.
 */
#include "screens/common/lord_header.h"

#include "core/state/lord.h"

namespace screens {
namespace {

constexpr Place centred(int x, int y) { return {x, y, 0, anchor::kCentre}; }

}  // namespace

ResourceBar::ResourceBar() : values_(add({0, 0, 1})) {
  addSprite("Background/bg_ziyuan.png", {240, 740});
  values_.addSprite("Background/reserve1.png", {240, 740});
}

void ResourceBar::refresh() {
  refreshWealth();
  refreshPower();
}

void ResourceBar::refreshPower() {
  power_.removeChildren();
  power_.addAtlas(state::power, font::kPower, centred(437, 741));
}

// The combat power hangs on a node of its own, so clearing these values leaves it standing.
void ResourceBar::refreshWealth() {
  values_.removeChildren();
  values_.addAtlas(state::money, font::kCounter, centred(83, 741));
  values_.addAtlas(state::food, font::kCounter, centred(200, 741));
  values_.addAtlas(state::exploit, font::kCounter, centred(317, 741));
}

LordHeader::LordHeader() : gauges_(add()), values_(add({0, 0, 1})) {
  addSprite("Background/bg_dengji.png", {240, 678});
  values_.addSprite("Background/reserve2.png", {240, 678});
}

void LordHeader::refresh(GaugeStarts starts) {
  const int needed = core::experienceNeeded(state::level);
  const int most_energy = core::mostEnergy(state::level);

  gauges_.removeChildren();
  addGauge({125, 663}, -5, 114, state::_exp, needed);
  addGauge({400, 694}, starts.energy, 81, state::task, most_energy);
  addGauge({400, 660}, starts.stamina, 81, state::battle, core::kMostStamina);

  values_.removeChildren();
  values_.addAtlas(state::level, font::kLevel, centred(40, 679));
  values_.add<ShadowedLabel>({126, 698}, a2u(state::name), TextStyle{.color = kBlack}, Shadow{kGold});
  values_.addAtlas(fmt::format("{}/{}", state::_exp, needed), font::kExperience, centred(120, 663));
  values_.addAtlas(fmt::format("{}/{}", state::task, most_energy), font::kGauge, centred(400, 694));
  values_.addAtlas(fmt::format("{}/{}", state::battle, core::kMostStamina), font::kGauge, centred(400, 660));
  for (int i = 0; i < core::kMostTokens; ++i) {
    // Three icons to a row. Token 0 stands at {210, 692.5}; token 3 has row 1 and stands at {210 +
    // 90 - 74, 692.5 - 27} = {226, 665.5}, a little to the right of the first.
    const int row = i / 3;
    tokens_[i] = values_.addSprite("Thing/thing_token.png", {210 + 30 * i - 74 * row, 692.5 - 27 * row});
    // An icon is made for every possible token and the missing ones are hidden, so that one can be
    // shown later without a rebuild.
    showToken(i, i < state::token);
  }
}

// Does nothing for an index out of range, or before the first refresh has made the icons.
void LordHeader::showToken(int index, bool shown) {
  if (core::inRange(tokens_, index) && tokens_[index]) tokens_[index]->setVisible(shown);
}

// The fill slides in behind a window of the frame. It is cut off there, so that it shows in no other window.
void LordHeader::addGauge(Point centre, float empty_x, float travel, int value, int most) {
  Sprite& trough = gauges_.addSprite("Thing/expbbar.png", centre);
  const Point corner = centre - Rect{{}, trough.size()}.centre();
  trough.setClips(true);
  // The fill's x is worked out on the strip, then made relative to the trough's corner, as the
  // fill is its child. Half the experience puts it at -5 + 114 * 0.5 = 52, and all of it at 109.
  trough.addSprite("Thing/expybar.png",
                   Point{empty_x + travel * core::fraction(value, most), centre.y} - corner);
}

}  // namespace screens
