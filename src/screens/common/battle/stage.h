// The stage on which two formations play out a planned battle.
//
//   add<battle::Stage>({0, 0, 30}, battle::planRecorded(record),
//                      battle::StageOptions{.enemy_name = "流匪", .closefight = [this] { closefight(); }});
#pragma once

#include "screens/common/battle/plan.h"
#include "screens/common/toolkit.h"

namespace screens::battle {

struct StageOptions {
  std::string enemy_name;
  bool hint = true;     // that the settings can switch battles off
  Callback on_ending;   // as the last scroll opens
  Callback closefight;  // once the stage has gone
};

// Add it at the origin. It covers the screen, plays at once, and removes itself. It takes no touches and
// leaves the music alone.
class Stage : public Node {
 public:
  Stage(Plan plan, StageOptions options);

 private:
  struct Host {
    int troops = 0;
    Sprite* bar = nullptr;
    AtlasLabel* number = nullptr;
  };

  void addHost(Side side, std::string_view name);
  void lineUp(const Lineup& lineup, Seconds fade);
  void addEffect(std::string_view name, std::string_view movement, Place place);

  // The three steps of a turn: the blow, the spin, and the step back.
  void Fight();
  void Fight1(const Turn& turn);
  void Fight2(const Turn& turn);
  void showMove(const Turn& turn);
  void showDamage(Side struck, int damage);
  void showEnding();

  const Plan plan_;
  const StageOptions options_;
  size_t next_turn_ = 0;
  std::array<Host, 2> hosts_;
  std::array<Node*, kPlaces> cards_{};
  std::array<Sprite*, kPlaces> portraits_{};
  std::array<bool, kPlaces> manned_{};  // by a general, not an empty frame
};

}  // namespace screens::battle
