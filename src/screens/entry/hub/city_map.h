// The city, two screens wide, with a building for each feature. One half shows at a time.
#pragma once

#include <optional>

#include "screens/common/routes.h"
#include "screens/common/toolkit.h"

namespace screens::entry {

struct Building {
  std::string_view picture;
  std::string_view pressed;
  std::string_view pressed_in_camp;  // until the lord has moved into the main city
  Point at;                          // on the map
  std::optional<Route> route;        // none for the black market, which is a panel of the hub
  int opens_at_level = 0;
  float scale = 1;
};

class CityMap : public Node {
 public:
  enum class Half { Left, Right };

  static constexpr float kShortestSwipe = 20;

  explicit CityMap(const std::function<void(const Building&)>& on_building);

  // All but the arrow.
  Node& city() { return city_; }
  Half half() const { return half_; }
  // Whether the icon of the level rewards stands on the left half.
  static bool offersLevelRewards();

  // Turns to the other half, if the touch was a swipe towards it or ended on its arrow. True if it did.
  bool swipe(const Touch& touch);
  void removeTreasureBox() { treasure_box_.remove(); }

 private:
  void addDecorations();
  bool turnTo(Half half);

  Node& city_ = add({0, 80});
  Armature& maparrow;
  Ref<Armature> treasure_box_;
  Half half_ = Half::Left;
};

}  // namespace screens::entry
