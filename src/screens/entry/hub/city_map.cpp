/*
 * Builds the wide city with its buildings and animations, and slides it between its two halves.
 * Each building is a menu button that hands its table entry to the callback, and the hub behind
 * that callback checks levels and opens routes. Touches come in through swipe(), which picks a
 * half and leaves the move to turnTo(). The background and the pressed pictures are chosen once,
 * in the constructor, so a later change of state::main_count_down does not alter them on a
 * standing map.
 */
#include "screens/entry/hub/city_map.h"

#include "core/build_settings.h"
#include "core/state/entry.h"
#include "core/state/lord.h"

namespace screens::entry {
namespace {

constexpr Building kBuildings[] = {
    {"Button/shejiaoB.png", "Button/shejiao.png", "Button/shejiaoC.png", {72, 283.5}, Route::Friends},
    {"Button/jinengB.png", "Button/jineng.png", "Button/jinengC.png", {165.5, 449}, Route::Skills, 25},
    {"Button/meiriB.png", "Button/meiri.png", "Button/meiri.png", {303, 436.5}, Route::Holiday, 8},
    {"Button/guanzhiB.png", "Button/guanzhi.png", "Button/guanzhiC.png", {425.5, 466}, Route::Posts},
    {"Button/hechengB.png", "Button/hecheng.png", "Button/hechengC.png", {671, 480.5}, Route::Compose, 20},
    {"Button/heishiB.png", "Button/heishi.png", "Button/heishiC.png", {649, 316.5}, std::nullopt, 16},
    {"Button/jingjiB.png", "Button/jingji.png", "Button/jingjiC.png", {803.5, 360.5}, Route::Arena, 4},
    {"Button/paihangB.png", "Button/paihang.png", "Button/paihangC.png", {854.5, 136}, Route::Rankings},
    {"Button/chucheng.png",
     "Button/chucheng2.png",
     "Button/chucheng2.png",
     {910, 446},
     Route::Territory,
     0,
     0.9},
    {"Button/dingjunshan.png",
     "Button/dingjunshan2.png",
     "Button/dingjunshan2.png",
     {910, 510},
     Route::Mountain,
     25,
     0.9},
    {"Button/richangB.png", "Button/richang.png", "Button/richangC.png", {310, 309}, Route::DailyTasks},
};

// The city's life is drawn for the whole screen, so each half's stands at the screen's origin.
constexpr std::string_view kLife = "zhuyedonghua";
// The city node stands 80 up, which -80 cancels; 480 more is the distance that turnTo() moves the
// city.
constexpr Point kLeftHalf{0, -80};
constexpr Point kRightHalf{480, -80};
constexpr int kLastRewardedLevel = 199;

// Touch y runs downwards. Both ends of a touch must lie in this band, which stops about where the
// hub's button row starts.
constexpr Zone kBand{.top = 166, .bottom = 626};
constexpr Zone kRightArrow{.left = 430, .top = 505, .bottom = 555};
constexpr Zone kLeftArrow{.right = 50, .top = 505, .bottom = 555};

bool inCamp() { return state::main_count_down > 0; }

}  // namespace

CityMap::CityMap(const std::function<void(const Building&)>& on_building)
    : maparrow(addArmature(kLife, "11", {455, 270})) {
  city_.setSize({960, 555});
  city_.setClips(true);
  city_.addSprite(inCamp() ? "Background/bg2.png" : "Background/bg.png", {0, 0, 0, anchor::kBottomLeft});
  Menu& buildings = city_.add<Menu>();
  for (const Building& building : kBuildings) {
    const std::string_view pressed = inCamp() ? building.pressed_in_camp : building.pressed;
    // Captured by value, because on_building may be a temporary of the caller and the button is
    // pressed after the constructor has ended.
    buildings.addButton(building.picture, pressed, building.at, [=] { on_building(building); })
        .setScale(building.scale);
  }
  addDecorations();
}

// The hub asks this too before it takes a tap on the icon, so picture and touch zone go together.
bool CityMap::offersLevelRewards() { return inCamp() || core::_TERRACE() == core::Channel::SingleZone; }

void CityMap::addDecorations() {
  for (const char* movement : {"1", "3", "4", "5", "6"}) city_.addArmature(kLife, movement, kLeftHalf);
  city_.addArmature(kLife, "2", {kLeftHalf, 1});
  for (const char* movement : {"7", "8"}) city_.addArmature(kLife, movement, kRightHalf);
  if (offersLevelRewards()) {
    city_.addArmature(kLife, "13", {395, 140});
    if (state::level <= kLastRewardedLevel) city_.addArmature("zhanchang", "5", {385, 188});
  }
  if (state::isbox_yorn) treasure_box_ = city_.addArmature(kLife, "9", kRightHalf);
  city_.addArmature("zhanchang", "5", {278, 405});
  if (state::main_everyday > 0) city_.addArmature("zhanchang", "4", {328, 317});
}

bool CityMap::swipe(const Touch& touch) {
  if (!kBand.contains(touch.start) || !kBand.contains(touch.at)) return false;
  const float travel = touch.at.x - touch.start.x;
  // Direction is tested before the arrows: a move from x 80 to 40 travels -40 and turns right,
  // though it ends on the left arrow.
  if (travel < -kShortestSwipe) return turnTo(Half::Right);
  if (travel > kShortestSwipe || kLeftArrow.contains(touch.at)) return turnTo(Half::Left);
  return kRightArrow.contains(touch.at) && turnTo(Half::Right);
}

bool CityMap::turnTo(Half half) {
  if (half == half_) return false;
  half_ = half;
  const bool right = half == Half::Right;
  play(sound::kPage);
  city_.run(act::moveBy(0.2, {right ? -480 : 480, 0}));
  // The arrow is no child of city_, so it does not slide along and has to be put at the edge that
  // leads back.
  maparrow.play(right ? "12" : "11");
  maparrow.setX(right ? 25 : 455);
  return true;
}

}  // namespace screens::entry
