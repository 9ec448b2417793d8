// The arena between matches: the lord's record, the rules and the start button.
#pragma once

#include "screens/common/panel.h"

namespace screens::events {

class ArenaLobby : public Node {
 public:
  explicit ArenaLobby(Callback on_start);

  void refresh();

 private:
  AtlasLabel& win_rate_ = addAtlas("", font::kCounter, {258, 624, 1});
  AtlasLabel& wins_ = addAtlas("", font::kCounter, {286, 594, 1});
  CaptionedButton& start_;
};

}  // namespace screens::events
