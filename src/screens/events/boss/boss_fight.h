// The ball game against the boss. Each ball past his line wounds him, and the first past the player's
// ends the fight. It has no clock of its own and no power-ups, and only the server can call it won.
#pragma once

#include <functional>

#include "screens/events/duel/field.h"

namespace screens::events {

class BossFight : public Field {
 public:
  explicit BossFight(std::function<void(bool won)> on_end);

  void showHitPoints();
  // It ends on the next tick of play.
  void win() { fightwon_ = true; }

 private:
  static Team bossAndCaptains();

  void tick() override;
  void hitBoss();

  std::function<void(bool won)> on_end_;
  float clock_;
  bool balllost_ = false;
  bool fightwon_ = false;
  Sprite& bar_;
  AtlasLabel& hit_points_;
  Node& aura_;
};

}  // namespace screens::events
