/*
 * Keeps a lord's units and formation, and works out their worth on demand. Units live in a map by
 * id, and seats hold only ids, so the two have to be kept in step through remove() and unseat().
 * Strength is built up in layers: a general with his post, then shares from his deputies, then
 * equipment, then the sum over a camp, from which power and troops are taken. Base values come
 * from the catalogue, which must outlive the army.
 */
#include "practice_server/world/army.h"

#include <algorithm>

#include "core/rules/posts.h"
#include "practice_server/world/catalogue.h"

namespace practice {
namespace {

using core::Attribute;
using core::Slot;

constexpr int kDeputySharePercent = 20;
constexpr int kBonusPerDeputy = 10;
constexpr int kTopBonus = 100;

Range& operator+=(Range& sum, Range more) { return sum = {sum.min + more.min, sum.max + more.max}; }
// Each end is rounded towards zero by itself: 20 per cent of 7 is 140 / 100 = 1.
Range percentOf(Range range, int percent) { return {range.min * percent / 100, range.max * percent / 100}; }

// Level and loyalty raise both ends, stars only the upper.
Range grown(int base, const Unit& unit) {
  // Level 1 adds nothing, each further level adds 10 per cent, and each point of loyalty 1. A base
  // of 200 at level 11 with loyalty 50 and 3 stars gives 200 * 250 / 100 = 500 as the minimum and
  // 500 * 130 / 100 = 650 as the maximum.
  const int min = base * (100 + 10 * (unit.level - 1) + unit.loyalty) / 100;
  return {min, min * (100 + 10 * unit.stars) / 100};
}

// Both ends are equal, so a post shifts a general's range without widening it.
Strength postStrength(int id) {
  const core::Post post = core::postById(id);
  return {{post.attack(), post.attack()}, {post.defence(), post.defence()}, post.troops};
}

}  // namespace

// With one of the three deputy places empty this is 3 - 1 = 2 stars, which bonusPercent() turns
// into 20.
int Seat::bonusStars() const { return static_cast<int>(deputies.size() - std::ranges::count(deputies, 0)); }
int Seat::bonusPercent() const { return bonusStars() * kBonusPerDeputy; }

// skillLevels has no initialiser of its own, so the fill gives it its first values.
Army::Army(const Catalogue& catalogue) : catalogue_(catalogue) { skillLevels.fill(1); }

Seat* Army::seatAt(int position) {
  // Tens choose the camp and units the place: 23 gives camp 1 and place 2, so seats[7]. 10 gives
  // place -1 and 16 gives place 5, and both are refused.
  const int camp = position / 10 - 1;
  const int place = position % 10 - 1;
  if (camp < 0 || camp > 1 || place < 0 || place >= kCampSeats) return nullptr;
  return &seats[camp * kCampSeats + place];
}

// Map entries do not move, so the pointer stays good while other units come and go, until this one
// is removed.
Unit* Army::find(int32_t id) { return units_.contains(id) ? &units_.at(id) : nullptr; }
const Unit* Army::find(int32_t id) const { return units_.contains(id) ? &units_.at(id) : nullptr; }
Unit Army::unit(int32_t id) const { return find(id) ? *find(id) : Unit{.level = 0}; }

std::vector<Unit> Army::list(core::Kind kind, int subKind) const {
  std::vector<Unit> found;
  for (const auto& [id, unit] : units_) {
    const core::Good good = catalogue_.good(id);
    if (good.kind() == kind && (subKind == 0 || good.subKind() == subKind)) found.push_back(unit);
  }
  return found;
}

Unit& Army::add(int32_t id) {
  collected.insert(id);
  // try_emplace leaves an existing unit untouched, so adding an id again does not reset its level
  // or stars.
  return units_.try_emplace(id, Unit{.id = id}).first->second;
}

void Army::remove(int32_t id) {
  unseat(id);
  units_.erase(id);
}

const Seat* Army::seatOf(int32_t id) const {
  const auto found = std::ranges::find_if(seats, [id](const Seat& seat) {
    return seat.general == id || std::ranges::count(seat.deputies, id) ||
           std::ranges::count(seat.equipment, id);
  });
  // Empty places hold 0, so a search for id 0 would match one of them; it is answered with null
  // instead.
  return id == 0 || found == seats.end() ? nullptr : &*found;
}

void Army::unseat(int32_t id) {
  for (Seat& seat : seats) {
    if (seat.general == id) seat.general = 0;
    std::ranges::replace(seat.deputies, id, 0);
    std::ranges::replace(seat.equipment, id, 0);
  }
}

int32_t Army::leader(Camp camp) const {
  const int first = camp == Camp::Attack ? 0 : kCampSeats;
  for (int i = first; i < first + kCampSeats; ++i) {
    if (seats[i].general != 0) return seats[i].general;
  }
  return 0;
}

std::array<int, Army::kSeats> Army::generalIds() const {
  std::array<int, kSeats> ids;
  std::ranges::transform(seats, ids.begin(), &Seat::general);
  return ids;
}

std::array<int, Army::kSeats> Army::generalStars() const {
  std::array<int, kSeats> stars;
  std::ranges::transform(seats, stars.begin(), [this](const Seat& seat) { return unit(seat.general).stars; });
  return stars;
}

Strength Army::ownStrength(const Unit& general) const {
  const core::Good good = catalogue_.good(general.id);
  Strength strength = postStrength(general.post);
  strength.attack += grown(2 * good.attack(), general);
  strength.defence += grown(2 * good.defence(), general);
  // A general without a post still leads a few men.
  strength.troops = std::max(strength.troops, 100);
  return strength;
}

Strength Army::strength(int32_t general) const {
  if (!find(general)) return {};
  Strength strength = ownStrength(*find(general));
  const Seat* seat = seatOf(general);
  // Only the seat's general gains from the seat. A deputy asked about by himself gets his own
  // strength.
  if (!seat || seat->general != general) return strength;
  for (const int32_t deputy : seat->deputies) {
    if (!find(deputy)) continue;
    // A deputy lends a share of his own strength, without equipment, and no troops.
    const Strength help = ownStrength(*find(deputy));
    strength.attack += percentOf(help.attack, kDeputySharePercent);
    strength.defence += percentOf(help.defence, kDeputySharePercent);
  }
  // Equipment comes after the deputies and in array order, because a mount raises the sum reached
  // so far. With 1000 attack, 100 from a deputy and 100 from a weapon, a 10 per cent mount adds
  // 120, making 1320.
  for (const int32_t id : seat->equipment) addEquipment(strength, id);
  return strength;
}

void Army::addEquipment(Strength& strength, int32_t id) const {
  const core::Good good = catalogue_.good(id);
  // Jewels add nothing to a fight; they count through bonus().
  if (!find(id) || good.slot() == Slot::Jewel) return;
  const Range values = equipmentValues(id);
  const bool mount = good.slot() == Slot::Mount;
  // The two tests exclude rather than select, so a piece whose attribute is neither Attack nor
  // Defence raises both.
  if (good.attribute() != Attribute::Defence) {
    strength.attack += mount ? percentOf(strength.attack, values.min) : values;
  }
  if (good.attribute() != Attribute::Attack) {
    strength.defence += mount ? percentOf(strength.defence, values.max) : values;
  }
}

Strength Army::strength(Camp camp) const {
  Strength sum;
  for (int i = 0; i < kCampSeats; ++i) {
    const Strength one = strength(seats[camp == Camp::Attack ? i : kCampSeats + i].general);
    sum.attack += one.attack;
    sum.defence += one.defence;
    sum.troops += one.troops;
  }
  return sum;
}

Range Army::equipmentValues(int32_t id) const {
  const Unit* piece = find(id);
  if (!piece) return {};
  const core::Good good = catalogue_.good(id);
  const int base = std::max(good.attack(), good.defence());
  // Whole divisions, so growth comes in steps. Level 50, loyalty 40 and 3 stars give 10 + 2 + 3 =
  // 15, which makes a jewel worth 17 per cent.
  const int gained = piece->level / 5 + piece->loyalty / 20 + piece->stars;
  if (good.slot() == Slot::Jewel) return {good.bonusKind(), 2 + gained};
  if (good.slot() == Slot::Mount) return {base + gained, base + gained};
  return grown(2 * base, *piece);
}

int Army::bonus(Bonus kind) const {
  int percent = 0;
  for (const Seat& seat : seats) {
    const Range jewel = equipmentValues(seat.equipment.back());
    // An empty jewel place gives a range of zeros, which matches Bonus::Stamina but adds 0.
    if (jewel.min == static_cast<int>(kind)) percent += jewel.max;
  }
  return std::min(percent, kTopBonus);
}

int Army::openPostTier() const {
  int tier = 0;
  for (const core::Post& post : core::allPosts()) {
    // Keeps the greatest tier number among the posts he lacks: lacking posts of tiers 3 and 5
    // gives 5. With none lacking it stays 0.
    if (!posts.contains(post.id)) tier = std::max(tier, post.tier());
  }
  return tier;
}

int Army::power() const {
  return strength(Camp::Attack).attack.mean() + strength(Camp::Defence).defence.mean();
}
int Army::troops() const { return strength(Camp::Attack).troops + strength(Camp::Defence).troops; }

}  // namespace practice
