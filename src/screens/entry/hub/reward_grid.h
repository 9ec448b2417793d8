// Six rewards with their names and counts, in two rows on a panel.
#pragma once

#include <array>

#include "core/tables/items.h"
#include "screens/common/toolkit.h"

namespace screens::entry {

void addRewardGrid(Node& panel, const std::array<core::Reward, 6>& rewards);

}  // namespace screens::entry
