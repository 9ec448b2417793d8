// The ball duel of the arena and the mountain, between the armies that the start reply has described.
// Add it at the origin for each match, and remove it once the result has been shown:
//
//   duel_ = add<Duel>({0, 0, 10}, "山贼", [this](bool won) { report(won); });
//   duel_->open();
#pragma once

#include <functional>

#include "screens/events/duel/field.h"
#include "screens/events/duel/match.h"

namespace screens::events {

class Duel : public Field {
 public:
  Duel(std::string_view enemy_name, std::function<void(bool won)> on_end);

 private:
  struct Gauge {
    Sprite& bar;
    AtlasLabel& number;
  };

  Gauge addGauge(Side side);
  void tick() override;
  void showTroops(Side side);
  void showPowerUp(const PowerUp& power_up);
  void showPickup(const Tick::Pickup& pickup);

  Match match_;
  std::function<void(bool won)> on_end_;
  BySide<Gauge> gauges_;
  Ref<Node> power_up_;
};

}  // namespace screens::events
