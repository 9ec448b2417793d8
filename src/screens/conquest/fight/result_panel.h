// How the last attack ended, with its gains and its loot.
#pragma once

#include "screens/conquest/fight/pieces.h"

namespace screens::conquest {

// Whether the last attack was won.
bool attackWon();

class ResultPanel : public Panel {
 public:
  struct Actions {
    Callback again;
    Callback capture;  // or revolt, against the lord's master
    Callback report;
    Callback close;
  };

  ResultPanel(const Target& target, const Gains& gains, int lossfood, const Actions& actions);

 private:
  void showDefeat(const Target& target, const Gains& gains, int lossfood);
  void showVictory(const Target& target, const Gains& gains);
  void showLoot();
};

}  // namespace screens::conquest
