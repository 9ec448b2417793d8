// The world boss's icon on the hub, with the time until he comes. It is empty until it is refreshed.
#pragma once

#include "screens/common/shadowed_label.h"

namespace screens::entry {

class BossIcon : public Node {
 public:
  // Either face may come with the hub's reply.
  BossIcon() {
    askAhead("Thing/bosscoin.png");
    askAhead("Thing/bosscoin2.png");
  }

  void refresh();
  void showTime(int seconds) { time_.setText(core::timetext(seconds)); }

 private:
  Sprite& icon_ = addSprite("", {});
  ShadowedLabel& time_ =
      add<ShadowedLabel>({0, -32.5}, "", TextStyle{.size = 15, .color = kBlack}, Shadow{kWhite});
};

}  // namespace screens::entry
