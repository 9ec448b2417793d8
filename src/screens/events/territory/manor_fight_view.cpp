/*
 * Lets the player pick a territory on a map, then join or supply one of its sides in a panel. Each
 * press checks the rules locally, notes the choice in the shared state and sends a request;
 * myUpdate() picks up the reply and reads the outcome from that same state. The map and the panel
 * take turns: opening the panel hides the map, and closing it brings the map back refreshed.
 */
#include "screens/events/territory/manor_fight_view.h"

#include "core/protocol/requests/events.h"
#include "core/state/events.h"
#include "core/state/handover.h"
#include "core/state/lord.h"

namespace screens::events {
namespace {

constexpr Picture kFrame[] = {
    {"Background/bg_big480718.png", {240, 441}},
    {"Background/cityoutbg.png", {240, 360, 1}},
    {"Background/bg_guangbo.png", {240, 780, 19}},
};

constexpr int kMapZ = 30;
constexpr Zone kEastArrow{.left = 430, .top = 750};
constexpr Zone kWestArrow{.right = 50, .top = 750};
constexpr float kLeastSwipe = 20;
constexpr float kMostTravelSquared = 199;

// In `manor_bj_type`.
constexpr int kNoRations = -1;
constexpr int kLimitReached = 0;

// True if there was a reason to.
bool refused(std::string_view tip) {
  // An empty tip means that nothing stands in the way.
  if (!tip.empty()) refuse(tip);
  return !tip.empty();
}

}  // namespace

// What is shown.

ManorFightView::ManorFightView()
    : Screen({.touch_priority = kBeforeMenus, .exit = Exit::ToHubAndItsMusic, .busy_z = kMapZ + 1}),
      map_(add<WarMap>(
          {0, 0, kMapZ}, [this](int territory) { GoCityIsPressed(territory); },
          [this] { BackIsPressed(); })) {
  addSprites(kFrame);
  header_.refresh();
  initmarquee();
  setBusy(false);
  // Replies left from an earlier visit must not open the panel or report a result here.
  lower(state::ManorFightView1, state::ManorFightView2, state::ManorFightView3);
  play(music::kBattle);
}

void ManorFightView::showzbmenu() {
  // The panel opens at 5, under the map's 30, so the map would cover it.
  map_.hide();
  // An open panel is replaced by a new one, which is how a successful join or supply gets it
  // redrawn.
  zbpanel_.remove();
  zbpanel_ = open<TerritoryPanel>(5, TerritoryActions{.join = [this](war::Side side) { CZIsPressed(side); },
                                                      .supply = [this](war::Side side) { BJIsPressed(side); },
                                                      .close = [this] { XIsPressed(); }});
}

// What each reply does.

void ManorFightView::myUpdate() {
  if (answered(state::ManorFightView1)) return onDetail();
  if (answered(state::ManorFightView2)) return onJoined();
  if (answered(state::ManorFightView3)) onSupplied();
}

void ManorFightView::onDetail() {
  const war::State now = war::currentState();
  // The phase of the war may have changed while the request was out, so it is checked again here.
  if (!war::registering(now) && !war::supplying(now)) return refuse("主公，当前不可参战！");
  header_.refreshWealth();
  showzbmenu();
}

void ManorFightView::onJoined() {
  header_.refreshWealth();
  // CZIsPressed() left the chosen side in this field; after a failure it holds the reason instead.
  const int outcome = state::manor_curcity_type;
  if (outcome == war::kSideFull || outcome == war::kJoinFailed) {
    state::manor_curcity_type = war::kNoSide;  // he may still try the other side
    return refuse(outcome == war::kSideFull ? "该方当前参战人数已满!" : "参战失败!");
  }
  state::manor_play_type = state::manor_cur_city;
  celebrate("参战成功!");
}

void ManorFightView::onSupplied() {
  header_.refreshWealth();
  if (state::manor_bj_type == kNoRations) return refuse("军粮不足!");
  if (state::manor_bj_type == kLimitReached) return refuse(war::kSupplyLimitTip);
  celebrate("补给成功!");
}

void ManorFightView::celebrate(std::string_view tip) {
  play(sound::kUseItem);
  showtip(tip);
  // Only redraws a panel that is still open; it does not bring back a closed one.
  if (zbpanel_) showzbmenu();
}

// What each touch does.

void ManorFightView::GoCityIsPressed(int territory) {
  if (busy() || dragged_ || refused(war::refusalToEnter(territory))) return;
  play(sound::kClick);
  // Kept for later, because joining and supplying both send it.
  state::manor_cur_city = territory;
  ask(request::Territory{territory}, state::ManorFightView1);
}

void ManorFightView::CZIsPressed(war::Side side) {
  if (busy() || refused(war::refusalToJoin())) return;
  play(sound::kClick);
  state::manor_curcity_type = side + 1;
  ask(request::JoinTerritorySide{state::manor_cur_city, side}, state::ManorFightView2);
}

void ManorFightView::BJIsPressed(war::Side side) {
  // Outside the supply phase the press is ignored without a tip.
  if (busy() || !war::supplying(war::currentState()) || refused(war::refusalToSupply(side))) return;
  play(sound::kClick);
  // Booked as the request goes out, not when it is answered. The saturating sums stop at the end
  // of the range instead of wrapping round.
  state::food = core::saturatingSub(state::food, state::manor_xiaohao);
  state::manor_c_num = core::saturatingAdd(state::manor_c_num, 1);
  ask(request::SupplyTerritorySide{state::manor_cur_city, side}, state::ManorFightView3);
}

void ManorFightView::XIsPressed() {
  if (busy()) return;
  play(sound::kClick);
  zbpanel_.remove();
  map_.refresh();
  map_.show();
}

void ManorFightView::onRelease(const Touch& touch) {
  const Point travel = touch.at - touch.start;
  // Updated on every release, even a busy one, because GoCityIsPressed() relies on it to tell a
  // tap from a drag. A travel of 10 by 9 gives 181 and is still a tap; 10 by 10 gives 200 and is a
  // drag.
  dragged_ = travel.x * travel.x + travel.y * travel.y > kMostTravelSquared;
  if (busy() || zbpanel_) return;

  const auto tapped = [&](const Zone& arrow) { return isTap(touch) && arrow.contains(touch.at); };
  // Pages follow the finger: a swipe of 25 to the left brings the east, one to the right the west,
  // and 20 or less turns nothing.
  if (travel.x < -kLeastSwipe || tapped(kEastArrow)) map_.turnTo(WarMap::Page::East);
  if (travel.x > kLeastSwipe || tapped(kWestArrow)) map_.turnTo(WarMap::Page::West);
}

// Closes the panel if one is open and no request is out; in every other case it acts as the map's
// own back button.
void ManorFightView::onBackKey() { zbpanel_ && !busy() ? XIsPressed() : BackIsPressed(); }

}  // namespace screens::events
