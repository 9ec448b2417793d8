// A lord's generals and equipment, the formation that they stand in, and what they are worth in a fight.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "core/rules/units.h"
#include "core/tables/good.h"

namespace practice {

class Catalogue;

// A general or a piece of equipment. A lord has at most one of each id.
struct Unit {
  static constexpr int kTopLevel = core::kTopLevel;
  static constexpr int kTopLoyalty = core::kTopLoyalty;
  static constexpr int kTopStars = core::kTopStars;

  int32_t id = 0;
  int level = 1;
  int exp = 0;
  int loyalty = 0;  // for equipment, spirit
  int stars = 0;
  int skill = 0;  // counts only at five stars
  int post = 0;

  // How many of a general's skill lines, from the first.
  int skillsInForce() const { return stars / 2; }
};

// One of the formation's ten places. Deputies and equipment stay when the general changes. 0 is empty.
struct Seat {
  int32_t general = 0;
  std::array<int32_t, 3> deputies{};
  std::array<int32_t, 3> equipment{};  // weapon or armour, mount, jewel

  // The army bonus as the formation shows it: a star for each deputy, and so many per cent.
  int bonusStars() const;
  int bonusPercent() const;
};

struct Range {
  int min = 0;
  int max = 0;
  int mean() const { return (min + max) / 2; }
};

struct Strength {
  Range attack;
  Range defence;
  int troops = 0;
};

// What a jewel raises.
enum class Bonus { Stamina, Energy, Tokens, Rations, Experience, Stealing, Guarding };

enum class Camp { Attack, Defence };

class Army {
 public:
  static constexpr int kCampSeats = 5;
  static constexpr int kSeats = 2 * kCampSeats;
  static constexpr int kFirstPost = 1701;

  explicit Army(const Catalogue& catalogue);

  // The seat of a position 11 to 15 or 21 to 25, as requests name it; null for any other number.
  Seat* seatAt(int position);

  Unit* find(int32_t id);
  const Unit* find(int32_t id) const;
  // A copy, or a unit of id 0 and level 0 for an empty place.
  Unit unit(int32_t id) const;
  // In the order of their ids; of every sub-kind unless one is given.
  std::vector<Unit> list(core::Kind kind, int subKind = 0) const;

  // Gives the unit that is already there, if one is.
  Unit& add(int32_t id);
  // Takes it out of the formation too.
  void remove(int32_t id);

  // Where it stands, in whatever role; null when it is idle.
  const Seat* seatOf(int32_t id) const;
  void unseat(int32_t id);

  // The attack camp's first general, who stands for the lord in lists.
  int32_t leader(Camp camp = Camp::Attack) const;
  std::array<int, kSeats> generalIds() const;
  std::array<int, kSeats> generalStars() const;

  // A general with his post and, if he leads a seat, with its deputies and equipment.
  Strength strength(int32_t general) const;
  // The sum over a camp.
  Strength strength(Camp camp) const;
  // As a card shows them. A mount's are per cent; a jewel's `min` is its kind and `max` its per cent.
  Range equipmentValues(int32_t id) const;
  int bonus(Bonus kind) const;
  // The attack camp's attack and the defence camp's defence.
  int power() const;
  int troops() const;
  // The lowest tier of which he lacks a post; the highest once he has them all.
  int openPostTier() const;

  std::array<Seat, kSeats> seats{};
  std::set<int> posts{kFirstPost};
  std::array<int, core::Skill::kCount> skillLevels;
  // Every id that the lord has ever had, items among them.
  std::set<int32_t> collected;

 private:
  Strength ownStrength(const Unit& general) const;
  void addEquipment(Strength& strength, int32_t id) const;

  const Catalogue& catalogue_;
  std::map<int32_t, Unit> units_;
};

}  // namespace practice
