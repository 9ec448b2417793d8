// The chosen target, and what a victory or a defeat would bring.
#pragma once

#include "screens/conquest/fight/pieces.h"

namespace screens::conquest {

class PreviewCard : public Panel {
 public:
  struct Actions {
    Callback attack;
    Callback steal;
    Callback close;
  };

  PreviewCard(const Target& target, const Gains& gains, int lossfood, const Actions& actions);
};

}  // namespace screens::conquest
