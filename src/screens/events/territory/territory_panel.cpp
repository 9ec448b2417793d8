/*
 * Builds the panel of territory `manor_cur_city` once, in the constructor, from the global war
 * state, so a later change of that state shows only in a panel built anew. The phase of the war
 * decides the layers: registration covers the supply buttons, and supply time dims the join
 * buttons. The two sides are laid out by the same code, with `war::Side` choosing positions and
 * state entries. Presses go to the callbacks in `TerritoryActions`, and nothing is sent from here.
 */
#include "screens/events/territory/territory_panel.h"

#include "core/state/events.h"
#include "core/state/handover.h"
#include "screens/common/reward_names.h"

namespace screens::events {
namespace {

using war::State;

constexpr Picture kLayout[] = {
    {"Thing/bag_tou.png", {0, 122, 1}},
    {"Thing/city_fang.png", {-130, -18, 1}},
    {"Thing/city_gong.png", {130, -18, 1}},
};

constexpr Face kButton{"Button/bt3_nor.png", "Button/bt3_pre.png"};
constexpr int kSupplyMarks = 10;
constexpr int kRewardsInRow = 5;
// This must stay above layer 5, where addButtons puts the supply buttons, or the picture would no
// longer cover them.
constexpr int kAboveSupply = 10;

// The attackers' figures stand this far to the right of the defenders'.
constexpr int kSideDistance = 259;

// The default speaks for EveningSupply. The other three states, Closed, Preparation and Battle,
// each have a tip in refusalToEnter.
std::string_view stateText(State state) {
  switch (state) {
    case State::Registration: return "当前状态:报名中(13:30 -- 14:30)";
    case State::Supply: return "当前状态:补给中(14:30 -- 15:30)";
    case State::EveningRegistration: return "当前状态:报名中(19:00 -- 21:00)";
    default: return "当前状态:补给中(21:00 -- 22:00)";
  }
}

}  // namespace

TerritoryPanel::TerritoryPanel(const TerritoryActions& actions) : Panel({.dims = false}) {
  // The index picks both a name and a picture, so it is held within 0 to 7. Picture files count
  // from 1: territory 7 uses city8.png.
  const int territory = std::clamp(state::manor_cur_city, 0, war::kTerritories - 1);
  const bool registering = war::registering(war::currentState());

  // The view of the territory hides the supply buttons until their time, and then a veil dims the others.
  addSprite(fmt::format("Background/city{}.png", territory + 1), {0, -1, registering ? kAboveSupply : 0});
  // Layer 2 lies between the join buttons on 1 and the supply buttons on 5, so only the join
  // buttons are dimmed.
  if (!registering) addSprite("Thing/city_meng.png", {0, 210, 2});
  addSprites(kLayout);
  addButton("Button/thing_cityX2.png", "Button/thing_cityX.png", {205, 301, 1}, actions.close);
  addLabel(a2u(state::manor_fl_name[territory]) + "的领地", {.size = 17}, {0, 300, 2});
  addLabel("补给次数越多,获胜后获得军粮越多!获得物品奖励几率越高!", {.size = 17, .color = kBlack, .fit = 400},
           {0, 122, 2});
  addLabel(stateText(war::currentState()), {.size = 17}, {0, -390, 2});

  for (const war::Side side : {war::kDefenders, war::kAttackers}) {
    addButtons(side, actions);
    addFigures(side);
  }
  for (int i = 0; i < std::ssize(state::res_id); ++i) addReward(i);
}

void TerritoryPanel::addButtons(war::Side side, const TerritoryActions& actions) {
  const int x = side == war::kDefenders ? -132 : 132;
  // Any value but kNoSide leaves both join buttons unlit, the two negative failure codes included.
  const bool may_join = war::registering(war::currentState()) && state::manor_curcity_type == war::kNoSide;
  // At 3 supplies of 5 the joined side's button is lit, and at 5 of 5 it is not. Food is not
  // looked at here; refusalToSupply tests that.
  const bool may_supply =
      war::supplying(war::currentState()) && war::hasJoined(side) && state::manor_c_num < state::manor_t_num;

  // The callback is copied into the button, because the `actions` reference need not outlive the
  // constructor.
  add<CaptionedButton>(
      {x, 168, 1}, kButton.litIf(may_join), "Button/canzhan.png", [join = actions.join, side] { join(side); },
      CaptionedButton::kWellRaised);
  add<CaptionedButton>(
      {x, 14, 5}, kButton.litIf(may_supply), "Button/buji.png",
      [supply = actions.supply, side] { supply(side); }, CaptionedButton::kWellRaised);
  if (war::hasJoined(side))
    addSprite(fmt::format("Thing/yibao{}.png", int{side}), {side == war::kDefenders ? -206 : 59, 246, 1});
}

void TerritoryPanel::addFigures(war::Side side) {
  // The side's value is the multiplier: defenders stand at 0 and attackers at 259, so all places
  // below are written for the defenders.
  Node& figures = add({side * kSideDistance, 0, 2});
  const auto from = [](int x, int y) { return Place{x, y, 0, anchor::kLeft}; };
  figures.addAtlas(state::manor_xiaohao, font::kCounter, from(-95, 87));
  figures.addAtlas(state::manor_t_att[side], font::kGauge, from(-145, -24));
  figures.addAtlas(state::manor_t_def[side], font::kGauge, from(-145, -57));
  figures.addAtlas(state::manor_t_troops[side], font::kGauge, from(-145, -90));
  figures.addAtlas(fmt::format("+{}:", state::manor_add[side]), font::kCounter, from(-125, -121));

  // The joined side shows one mark for each supply made, ten at most, and a side not joined shows
  // all ten. Three supplies give marks at x -154, -143 and -132; with 14 the row ends at -55 and
  // the fraction below gives the true count.
  const int marks = war::hasJoined(side) ? std::min(state::manor_c_num, kSupplyMarks) : kSupplyMarks;
  for (int k = 0; k < marks; ++k) figures.addSprite("Thing/plan3.png", {-154 + 11 * k, 60});
  if (war::hasJoined(side)) {
    figures.addAtlas(fmt::format("{}/{}", state::manor_c_num, state::manor_t_num), font::kCounter,
                     {-105, 61, 0, anchor::kCentre});
  }
}

void TerritoryPanel::addReward(int index) {
  const int id = state::res_id[index];
  const int column = index % kRewardsInRow;
  // Rewards fill rows of five from the left. Index 7 is column 2 of row 1, so it stands at x 42, y
  // -327.
  const Point at{-118 + 80 * column, -240 - 87 * (index / kRewardsInRow)};
  const Point plate = at - Point{0, 33};
  const char* locked = column == kRewardsInRow - 1 ? "Thing/city_x4.png" : "Thing/city_x2.png";

  // An id below 1 means that no reward is open in this place, so a locked picture and a fixed text
  // replace the lookups by id.
  addSprite(id < 1 ? locked : rewardPicture(id), {at, 1}).setScale(0.78F);
  addSprite("Thing/tou_8624.png", {plate, 2}).setScale({0.9F, 1});
  addLabel(id < 1 ? "暂未开启" : rewardName(id), {.size = 15, .fit = 72}, {plate, 3});
}

}  // namespace screens::events
