/*
 * Draws the territories on one wide sheet and slides it between two pages. The background and
 * buttons are laid on `sheet_` once; all that depends on the war's state goes on its child
 * `marks_`, which refresh empties and fills again, so marks and buttons move together. The arrow
 * belongs to the map itself and stays on the screen while the sheet moves. A touched territory is
 * reported by its index through the callback.
 */
#include "screens/events/territory/war_map.h"

#include "core/state/events.h"
#include "screens/common/shadowed_label.h"
#include "screens/events/territory/war.h"

namespace screens::events {
namespace {

using war::State;

struct Site {
  Point button;
  Point owner;
  Point pennant;
};

// Indexed by territory, in coordinates of the whole sheet. Entries 0 to 3 lie left of x 480, on
// the west page, and 4 to 7 on the east page.
constexpr std::array<Site, war::kTerritories> kSites{{
    {{400, 717}, {383, 774}, {335, 782}},
    {{168.5, 576}, {167, 632}, {119, 640}},
    {{143, 170}, {146, 239}, {98, 247}},
    {{391, 372.5}, {358, 451}, {310, 459}},
    {{861, 406.5}, {886, 477}, {838, 485}},
    {{653, 146.5}, {649, 208}, {601, 215}},
    {{602, 508}, {612, 606}, {564, 614}},
    {{859, 706.5}, {856, 775}, {808, 783}},
}};

constexpr Point kFirstStar{-36, -42};   // from the owner's name
constexpr Point kStateMarker{-3, -54};  // from the pennant

constexpr int kMostStars = 5;
constexpr float kPageWidth = 480;
constexpr Point kArrowToEast{455, 25};
constexpr Point kArrowToWest{25, 25};

std::string_view stateName(State state) {
  if (state == State::Closed) return "暂未开启";
  if (state == State::Preparation) return "13:30和19:00开启";
  if (war::registering(state)) return "报名中";
  // Battle is the only state left for the last text.
  return war::supplying(state) ? "补给中" : "战斗中";
}

std::string_view markerOf(State state) {
  if (war::registering(state)) return "1";
  // addStanding asks for no marker when a territory is closed or in preparation, so "2" comes to
  // mean either supply state.
  return state == State::Battle ? "3" : "2";
}

std::string_view starPicture(int star, int stars) {
  // Five stars share a picture of their own. With three, stars 0 to 2 are star_y and stars 3 and 4
  // are star_b2.
  if (stars == kMostStars) return "Thing/star_r.png";
  return star < stars ? "Thing/star_y.png" : "Thing/star_b2.png";
}

}  // namespace

WarMap::WarMap(const std::function<void(int)>& on_territory, Callback on_back)
    : pagearrow_(addArmature("zhuyedonghua", "11", {kArrowToEast, 1})) {
  sheet_.addSprite("Background/city_bg.png", {0, 0, 0, anchor::kBottomLeft});
  for (int i = 0; i < war::kTerritories; ++i) {
    // Each button keeps its own copy of the callback, since the reference is good only during
    // construction.
    sheet_.addButton(fmt::format("Button/bt_city{}.png", i + 1), "protect.png", kSites[i].button,
                     [on_territory, i] { on_territory(i); });
  }
  sheet_.addButton("Button/bt_back.png", "Button/bt_back1.png", {40, 710}, std::move(on_back));
  refresh();
}

void WarMap::refresh() {
  // Without this, each refresh would lay new marks over the old ones.
  marks_.removeChildren();
  for (int i = 0; i < war::kTerritories; ++i) addOwner(i);
  // Until the war opens the map shows names only, with no footer, stars or markers.
  if (state::manor_xz_time == war::kNotYetOpen) return;

  addFooter();
  for (int i = 0; i < war::kTerritories; ++i) addStanding(i);
}

void WarMap::addOwner(int territory) {
  const bool closed = war::stateOf(territory) == State::Closed;
  if (!closed) {
    marks_.addLabel(a2u(state::manor_fl_name[territory]), {.size = 14, .color = kWhite},
                    {kSites[territory].owner, 2});
    return;
  }
  // Red on the map's fields reads by its ink edge.
  marks_.add<ShadowedLabel>({kSites[territory].owner, 2}, "暂未开启", TextStyle{.size = 14, .color = kRed},
                            edge(kBlack));
}

void WarMap::addStanding(int territory) {
  const Site& site = kSites[territory];
  // This comes before the test for a closed territory, so it does not depend on the state.
  if (territory == state::manor_play_type) marks_.addArmature("zhanchang", "4", site.pennant);

  const State state = war::stateOf(territory);
  if (state == State::Closed) return;
  // Stars start 36 left of and 42 below the owner's name and step by 18: for territory 0 they run
  // from x 347 to 419, at y 732.
  for (int star = 0; star < kMostStars; ++star) {
    marks_
        .addSprite(starPicture(star, state::manor_fl_slv[territory]),
                   {site.owner + kFirstStar + Point{18 * star, 0}, 1})
        .setScale(0.72F);
  }
  if (state != State::Preparation)
    marks_.addArmature("zhanchang", markerOf(state), site.pennant + kStateMarker);
}

void WarMap::addFooter() {
  // These are the centres of the two pages of 480, so the hint can be read on either.
  for (const int x : {240, 720}) {
    marks_.addSprite("Thing/bag_tou.png", {x, 17});
    marks_.addLabel("连续驻守成功可增加领地星级!领地星级越高奖励品质越高!", {.size = 14}, {x, 18});
  }
  marks_.addSprites({{"Thing/task_tou.png", {0, 55}}, {"Thing/city_state.png", {62, 55}}});
  // The state of territory 0 stands here for the whole map.
  marks_.add<ShadowedLabel>({62, 56}, stateName(war::stateOf(0)), TextStyle{.size = 14, .color = kRed},
                            edge(kBlack));
}

void WarMap::turnTo(Page page) {
  // The new page is stored and the old one compared in one step. The move below is relative, so a
  // repeated call that got past this would push the sheet a further 480.
  if (std::exchange(mappage_, page) == page) return;
  const bool east = page == Page::East;
  play(sound::kPage);
  sheet_.run(act::moveBy(0.2, {east ? -kPageWidth : kPageWidth, 0}));
  pagearrow_.play(east ? "12" : "11");
  pagearrow_.setPosition(east ? kArrowToWest : kArrowToEast);
}

}  // namespace screens::events
