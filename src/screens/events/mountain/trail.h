// The mountain's 999 tiles and the piece that climbs them. The piece keeps its height while the trail slides
// under it, except near the foot and the summit.
#pragma once

#include <optional>

#include "screens/common/toolkit.h"

namespace screens::events {

class Trail : public Node {
 public:
  static constexpr int kSummit = 998;
  static constexpr bool has(int tile) { return tile >= 0 && tile <= kSummit; }

  Trail();

  // At once. Off the board the piece is not drawn.
  void placeOn(int tile);
  // With a hop, from the tile before.
  void stepTo(int tile);

 private:
  // Gives the height to which the slope has to slide.
  float movePiece(int tile);
  void addStretch(int index);

  Node& slope_ = add();
  Sprite& piece_;
  std::optional<int> stretch_;  // the one in view, which is built with its two neighbours
};

}  // namespace screens::events
