/*
 * Holds the fixed gift packs as compile-time tables and hands out read-only views of them. The two
 * invitation tables come from one builder, so they share every reward except the ingot amounts and
 * differ otherwise only in their milestones. The recharge packs have a single table, whatever the
 * channel.
 */
#include "core/rules/gift_packs.h"

namespace core {
namespace {

using namespace item;

using InvitationPacks = std::array<GiftPack, 6>;

// Both arguments run parallel to the rows: entry 2 of the usual table, for 5 lords, gives 128
// ingots, two decrees and two gold truces.
constexpr InvitationPacks invitations(std::array<int, 6> lords, std::array<int, 6> ingots) {
  return {{
      {lords[0], {{{kIngots, ingots[0]}, {kSmallStaminaPill, 1}, {kSmallEnergyPill, 1}}}},
      {lords[1], {{{kIngots, ingots[1]}, {kLargeStaminaPill, 3}, {kLargeEnergyPill, 3}}}},
      {lords[2], {{{kIngots, ingots[2]}, {kDecree, 2}, {kGoldTruce, 2}}}},
      {lords[3], {{{kIngots, ingots[3]}, {kDecree, 5}, {kGoldTruce, 5}}}},
      {lords[4], {{{kIngots, ingots[4]}, {kSmallPrayerStone, 5}, {kLargePrayerStone, 2}}}},
      {lords[5], {{{kIngots, ingots[5]}, {kGoldBar, 5}, {kHeavenStone, 5}}}},
  }};
}

constexpr InvitationPacks kUsual = invitations({1, 3, 5, 10, 15, 20}, {58, 98, 128, 228, 298, 498});
constexpr InvitationPacks kSingleZone = invitations({1, 3, 5, 7, 9, 12}, {28, 58, 98, 128, 188, 288});

// Rows stand in rising order of milestone, and each fills all three rewards.
constexpr GiftPack kRecharges[] = {
    {50, {{{kMerit, 300}, {kDecree, 2}, {kRations, 20000}}}},
    {300, {{{kMerit, 600}, {kStarSoulStone, 30}, {kDemonSpiritStone, 30}}}},
    {600, {{{kMerit, 1500}, {kSilk, 15}, {kWindStone, 15}}}},
    {1200, {{{kMerit, 3000}, {kSilverKey, 5}, {kGoldKey, 2}}}},
    {2500, {{{kMerit, 5000}, {kJade, 10}, {kRainStone, 10}}}},
    {5500, {{{kMerit, 8000}, {kSmallPrayerStone, 5}, {kLargePrayerStone, 2}}}},
    {12000, {{{kMerit, 12000}, {kDecree, 10}, {kGoldTruce, 5}}}},
    {28000, {{{kMerit, 18000}, {kAmber, 10}, {kThunderStone, 10}}}},
    {52000, {{{kMerit, 25000}, {kDecree, 20}, {kGoldTruce, 10}}}},
    {88000, {{{kMerit, 32000}, {kStarSoulStone, 180}, {kDemonSpiritStone, 180}}}},
    {138000, {{{kGoldKey, 45}, {kStarSoulStone, 450}, {kDemonSpiritStone, 450}}}},
    {200000, {{{kGoldKey, 88}, {kStarSoulStone, 880}, {kDemonSpiritStone, 880}}}},
    {300000, {{{kGoldKey, 128}, {kStarSoulStone, 1280}, {kDemonSpiritStone, 1280}}}},
};

}  // namespace

// Every channel but the single zone gets the usual table. The span stays valid after the call
// because the tables have static storage.
std::span<const GiftPack> invitationPacks(Channel channel) {
  return channel == Channel::SingleZone ? kSingleZone : kUsual;
}

std::span<const GiftPack> rechargePacks() { return kRecharges; }

}  // namespace core
