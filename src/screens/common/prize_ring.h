// The panel with twelve prizes round its edge, and the highlight that draws one of them.
// Its owner adds the title and whatever stands in the middle.
#pragma once

#include <array>
#include <optional>

#include "screens/common/panel.h"
#include "screens/common/spin.h"

namespace screens {

// Darkens the whole screen, the bottom bar too.
void addFullDimming(Node& panel);

// A prize's small picture, with its element's mark at the top left. Gives the picture.
Sprite& addPrizeTile(Node& parent, int32_t id, Point at, Point mark_offset);

class PrizeRing : public Panel {
 public:
  // From the centre of the screen, clockwise from the top left.
  static constexpr std::array<Point, kRingSlots> kSlots{{{-167, 150},
                                                         {-56, 150},
                                                         {55, 150},
                                                         {166, 150},
                                                         {166, 30},
                                                         {166, -90},
                                                         {166, -210},
                                                         {55, -210},
                                                         {-56, -210},
                                                         {-167, -210},
                                                         {-167, -90},
                                                         {-167, 30}}};

  PrizeRing(float button_y, Callback on_draw);

  // The prizes are those of `shop_res_id`.
  void showPrizes(Seconds fade_in);
  void setHint(std::string_view hint) { hint_.setText(hint); }

  bool spinning() const { return spin_.has_value(); }
  // From a slot chosen at random.
  void startSpin();

  // Call it on every tick, with the flag of the reply that names the winner. It is true on the tick on which
  // the highlight stops and takes the flag; the highlight then fades, and `then` is called.
  bool turn(state::Flag& answer, const Callback& then);

 private:
  Label& hint_;
  Node& prizes_;
  Ref<Sprite> highlight_;
  std::optional<Spin> spin_;
};

}  // namespace screens
