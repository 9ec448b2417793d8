// What the three pages of gift packs list and say, from the game state.
#pragma once

#include <string>
#include <vector>

#include "core/rules/gift_packs.h"

namespace screens::shop {

using core::GiftPack;
using core::GiftPage;

std::vector<GiftPack> packsOf(GiftPage page);
std::string headingOf(GiftPage page);
std::string conditionOf(GiftPage page, int milestone);

}  // namespace screens::shop
