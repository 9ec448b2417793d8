/*
 * Owns every lord and finds or makes them by account. They live in a list, so the pointers that
 * captives, brothers and rivals hold stay good as more join.
 */
#include "practice_server/world/world.h"

#include <fmt/core.h>

#include <algorithm>

#include "practice_server/server.h"
#include "practice_server/world/starting.h"

namespace practice {

World::World(const std::filesystem::path& resources, int64_t time, uint32_t seed)
    : catalogue(resources), dice(seed), time_(static_cast<double>(time)) {
  // All of them must exist before startRivals(), which makes some the captives of others.
  for (int i = 0; i < kRivals; ++i) rivals_.push_back(&addLord("", Lord::Origin::Rival));
  startRivals(rivals_);
}

Lord& World::addLord(std::string_view account, Lord::Origin origin) {
  Lord& lord = lords_.emplace_back(*this, std::string(account), origin);
  // The lord is already counted, so the first rival has YQ00001 and the first player YQ00013.
  lord.inviteCode = fmt::format("YQ{:05}", lords_.size());
  return lord;
}

Lord& World::lord(std::string_view account) {
  for (Lord& lord : lords_) {
    // Rivals all have the empty account, so without this test an empty one would find a rival.
    if (lord.account == account && lord.origin != Lord::Origin::Rival) return lord;
  }
  const bool veteran = account == kVeteranAccount;
  Lord& lord = addLord(account, veteran ? Lord::Origin::Veteran : Lord::Origin::New);
  veteran ? startVeteran(lord) : startNewLord(lord);
  return lord;
}

Lord* World::named(const core::Gb& name) {
  const auto found = std::ranges::find(lords_, name, &Lord::name);
  // Lords who have not chosen a name have an empty one, which must not match.
  return name.empty() || found == lords_.end() ? nullptr : &*found;
}

std::vector<Lord*> World::lords() {
  std::vector<Lord*> all;
  for (Lord& lord : lords_) {
    if (!lord.name.empty()) all.push_back(&lord);
  }
  return all;
}

Reward World::drawItems() {
  static constexpr Reward kEveryday[] = {
      {item::kGranary, 1},
      {item::kSmallEnergyPill, 2},
      {item::kSmallStaminaPill, 2},
      {item::kSmallPrayerStone, 1},
      {item::kCopperKey, 2},
      {item::kSilverKey, 1},
      {item::kSilk, 3},
      {item::kJade, 2},
      {item::kWindStone, 3},
      {item::kRainStone, 2},
      {item::kSmallGeneralExp, 10},
      {item::kSmallEquipmentExp, 10},
      {item::kStarSoulStone, 5},
      {item::kDemonSpiritStone, 5},
      {item::kDecreeShard, 3},
  };
  // Each row is as likely as another and brings its own count.
  return dice.pick(kEveryday);
}

}  // namespace practice
