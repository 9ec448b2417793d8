/*
 * Shows the prizes and moves the highlight round them until the server's winner is reached.
 * `startSpin` creates the `Spin` that `turn` advances tick by tick; without one, `turn` does
 * nothing and gives false. `spin_` therefore also answers `spinning`, and it is emptied before the
 * highlight fades.
 */
#include "screens/common/prize_ring.h"

#include "core/state/shared.h"
#include "core/tables/good.h"
#include "screens/common/facts.h"

namespace screens {
namespace {

constexpr Point kElementOffset{-35, 30};
constexpr Point kNameOffset{0, -55};
constexpr Seconds kHighlightFade = 1;

}  // namespace

void addFullDimming(Node& panel) {
  // Four copies 200 apart, spread evenly about the panel's centre and kept behind its other
  // children by z -1.
  for (const int y : {300, 100, -100, -300}) panel.addSprite("Background/blackground.png", {0, y, -1});
}

Sprite& addPrizeTile(Node& parent, int32_t id, Point at, Point mark_offset) {
  const core::Good prize(id);
  Sprite& picture = parent.addSprite(prize.smallPicture(), at);
  // An id without a table row gets no element mark.
  if (prize.row() >= 0) parent.addSprite(elementPicture(prize.element(), MarkSize::Row), at + mark_offset);
  return picture;
}

// The panel's own dimming is turned off because `addFullDimming` takes its place.
PrizeRing::PrizeRing(float button_y, Callback on_draw)
    : Panel({.dims = false}),
      hint_(addLabel("", {.size = 18, .color = kBlack}, {0, 220, 15})),
      prizes_(add({0, 0, 16})) {
  addFullDimming(*this);
  addSprites({{"Background/bg_big474600.png", {0, 0}}, {"Thing/bag_tou.png", {0, 220}}});
  addDialogButton(*this, "Button/chouqu.png", {0, button_y}, std::move(on_draw));
}

void PrizeRing::showPrizes(Seconds fade_in) {
  prizes_.removeChildren();
  for (int slot = 0; slot < kRingSlots; ++slot) {
    const int32_t id = state::shop_res_id[slot];
    const Point name_at = kSlots[slot] + kNameOffset;
    prizes_.addSprite("Thing/tou_8624.png", name_at);
    Sprite& picture = addPrizeTile(prizes_, id, kSlots[slot], kElementOffset);
    picture.setOpacity(0);
    picture.run(act::fadeIn(fade_in));
    prizes_.addLabel(core::Good(id).name(), {.size = 18, .color = kBlack, .fit = 82}, {name_at, 1});
  }
}

void PrizeRing::startSpin() {
  spin_.emplace(randomBelow(kRingSlots));
  // After a draw the faded highlight is still a child of the panel, so it is removed before a new
  // one is added.
  highlight_.remove();
  highlight_ = addSprite("yuan2.png", {kSlots[spin_->pos()], 20});
}

bool PrizeRing::turn(state::Flag& answer, const Callback& then) {
  if (!spin_) return false;
  if (!answer) spin_->runFree();
  // Before the answer each tick is a free step. Once the flag is up, the two tags of the reply go
  // to `runOut`, which decides whether the tick waits, steps or stops.
  switch (answer ? spin_->runOut(state::shop_get_tag, state::shop_get_tag2) : Spin::Tick::Stepped) {
    case Spin::Tick::Waited: return false;
    case Spin::Tick::Stepped:
      highlight_->setPosition(kSlots[spin_->pos()]);
      play(sound::kDraw);
      return false;
    case Spin::Tick::Stopped: break;
  }
  // Lowering the flag and dropping the spin here makes the stop happen once: the next tick returns
  // at the top.
  answer = false;
  spin_.reset();
  highlight_->run(act::sequence({act::fadeOut(kHighlightFade), act::call(then)}));
  return true;
}

}  // namespace screens
