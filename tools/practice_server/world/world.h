// Everything that the zone knows: the clock, the luck, the catalogue and the lords.
#pragma once

#include <cstdint>
#include <list>
#include <string_view>
#include <vector>

#include "practice_server/world/catalogue.h"
#include "practice_server/world/dice.h"
#include "practice_server/world/lord.h"
#include "practice_server/world/records.h"

namespace practice {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

class World {
 public:
  World(const std::filesystem::path& resources, int64_t time, uint32_t seed);

  // Seconds since 1970.
  int64_t now() const { return static_cast<int64_t>(time_); }
  void setTime(double time) { time_ = time; }
  void advance(double seconds) { time_ += seconds; }

  // Days turn at midnight in China.
  static int dayOf(int64_t time) { return static_cast<int>((time + kUtcOffset) / kDay); }
  int day() const { return dayOf(now()); }
  int secondOfDay() const { return static_cast<int>((now() + kUtcOffset) % kDay); }

  // The account's lord, made on first use.
  Lord& lord(std::string_view account);
  // Null when nobody has that nickname.
  Lord* named(const core::Gb& name);
  // Everyone who has a nickname, players too.
  std::vector<Lord*> lords();
  // The dozen whom nobody plays, from the weakest to the strongest.
  const std::vector<Lord*>& rivals() const { return rivals_; }

  // A general or a piece of equipment, at random.
  int32_t draw(Wanted wanted) { return catalogue.draw(wanted, dice); }
  // A few of some everyday item, at random.
  Reward drawItems();

  // A feature's own data that belongs to no one lord: see Records.
  template <class T>
  T& record() {
    return records_.get<T>(*this);
  }

  const Catalogue catalogue;
  Dice dice;

 private:
  static constexpr int kUtcOffset = 8 * kHour;

  Lord& addLord(std::string_view account, Lord::Origin origin);

  double time_;
  std::list<Lord> lords_;
  std::vector<Lord*> rivals_;
  Records records_;
};

}  // namespace practice
