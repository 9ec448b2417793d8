// The game's help: three topics, each a sheet of entries. It stands at the screen's origin, and keeps the
// chosen topic in `state::task_id`.
#pragma once

#include "engine/table.h"
#include "screens/common/screen.h"

namespace screens::entry {

class HelpPage : public Node {
 public:
  explicit HelpPage(Screen& screen);

 private:
  void choose(int topic);
  void showTopic();

  Screen& screen_;
  Table& tabs_;
  ScrollView& sheet_ = add<ScrollView>({20, 105}, Size{440, 515});
};

}  // namespace screens::entry
