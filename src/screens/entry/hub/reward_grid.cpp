/*
 * Lays six rewards out on a panel as pictures with a name and count below.
 */
#include "screens/entry/hub/reward_grid.h"

#include "screens/common/reward_names.h"
#include "screens/common/shadowed_label.h"

namespace screens::entry {

void addRewardGrid(Node& panel, const std::array<core::Reward, 6>& rewards) {
  for (int i = 0; i < std::ssize(rewards); ++i) {
    const auto [id, count] = rewards[i];
    // An empty slot leaves its cell blank; the others keep their places.
    if (id == 0) continue;
    // Index 5 gives column 2 and row 1, so x = 130 and y = 0.
    const Point at{(i % 3 - 1) * 130, 114 - i / 3 * 114};
    panel.addSprite(rewardPicture(id), at);
    panel.addSprite("Thing/reward_name.png", {at - Point{0, 56}, 1});
    panel.add<ShadowedLabel>({at - Point{0, 56}, 1}, fmt::format("{}*{}", rewardName(id), count),
                             TextStyle{.fit = 120});
  }
}

}  // namespace screens::entry
