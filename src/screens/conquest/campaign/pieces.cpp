/*
 * Draws the tabs, buttons, titles and progress bars that city and lair lists share, and plans
 * their staged battles. The drawing helpers keep no state.
 */
#include "screens/conquest/campaign/pieces.h"

#include "core/state/lord.h"
#include "core/state/shared.h"
#include "engine/director.h"
#include "screens/common/panel.h"
#include "screens/common/shadowed_label.h"

namespace screens::conquest {

// The look's number ends the file name: heishipo with Shown gives Button/heishipo3.png.
void addPlaceTab(Node& cell, std::string_view place, PlaceTab look) {
  cell.addSprite(fmt::format("Button/{}{}.png", place, static_cast<int>(look)),
                 {0, 0, 0, anchor::kBottomLeft});
}

void addGoButton(Node& row, bool lit, std::string_view caption, Callback on_press) {
  row.add<CaptionedButton>({340, 50}, face::kRow.litIf(lit), caption, std::move(on_press),
                           CaptionedButton::kWellRaised)
      .setOpacity(lit ? 1 : kUnlitOpacity);
}

void addRowTitle(Node& row, std::string_view text, Point at) {
  row.add<ShadowedLabel>({at, 0, anchor::kBottomLeft}, text, TextStyle{});
}

// The required count must be above 0 whenever some is done, as it is the divisor.
void addRowProgress(Node& row, int done, int required) {
  constexpr int kLength = 190;
  row.addSprite("Thing/yellow.png", {19, 46, 0, anchor::kBottomLeft});
  if (done <= 0) return;
  // Multiplied before the integer division: 2 of 5 gives 76 of 190, and a count above the
  // requirement stops at 190.
  row.addSprite("Thing/plan2.png", {21, 48, 0, anchor::kBottomLeft})
      .setScale(Point{std::min(done, required) * kLength / required, 1});
}

// The outcome is the caller's choice and does not follow from the powers.
battle::Plan planSkirmish(bool won, std::string_view leader) {
  return battle::planStaged({state::hero, state::troops, state::fight_power, won, leader},
                            director().random());
}

}  // namespace screens::conquest
