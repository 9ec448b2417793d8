// The kinds of ranking, and how a row of one looks.
#pragma once

#include <span>

#include "core/protocol/requests/social.h"
#include "screens/common/toolkit.h"

namespace screens::social {

using RankingType = request::Ranking::Type;

// Those that this channel offers, in the order of their tabs.
std::span<const RankingType> rankingTypes();

// The first ten places, and then every tenth.
constexpr int rankOfRow(int row) { return row < 10 ? row + 1 : row * 10 - 80; }

void buildRankingTab(Node& cell, RankingType type, bool selected);
void buildRankingRow(Node& cell, RankingType type, int row);
// The lord's own place and value, placed as on the screen.
void buildRankingFooter(Node& footer, RankingType type);

}  // namespace screens::social
