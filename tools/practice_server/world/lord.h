// One lord: whatever more than one feature reads or changes. The rest is in the features' own records.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/build_settings.h"
#include "core/protocol/message_kind.h"
#include "core/rules/lord.h"
#include "core/tables/items.h"
#include "core/text/gb.h"
#include "practice_server/world/army.h"
#include "practice_server/world/records.h"

namespace practice {

class Lord;
class World;

using core::Reward;
namespace item = core::item;

// What tasks count. Whoever writes the rule for one of these calls `Lord::did`.
enum class Deed {
  // The daily tasks, in their order.
  InteriorOrder,
  TreasureBox,
  EventTask,
  CollectionReward,
  OpenBox,
  Harvest,
  Steal,
  Hunt,
  Wish,
  Attack,
  Arena,
  Lair,
  MarketRefresh,
  BossFight,
  MountainRoll,
  TerritoryJoin,
  TerritorySupply,
  // For the new-player tasks.
  LargePrayer,
  Capture,
  ViewCaptiveArmy,
  LoginGift,
  ViewRanking,
  ViewMarket,
  ComposeDecree,
  // Counted in ingots, by the lord himself.
  IngotsBought,
  IngotsSpent,
};

// What came of a general or a piece of equipment, as the reward card wants it.
struct Prize {
  int32_t id = 0;
  // When he had it already: the soul or the shards that he got in its place.
  int32_t insteadId = 0;
  int insteadCount = 0;
};

struct Message {
  using Kind = core::MessageKind;
  Kind kind;
  core::Gb sender;
  core::Gb text;
  int64_t time;
};

struct Brother {
  Lord* lord;
  int intimacy = 0;
};

// He yields rations once a period, and they wait until his master harvests them.
struct Captive {
  static constexpr int kPeriod = 3600;

  int yield() const;
  int output() const;
  int secondsLeft() const;

  Lord* lord;
  int64_t since;                         // of the capture or the last harvest
  int stolen = 0;                        // rations taken from this harvest
  std::optional<int64_t> robbedAt = {};  // by a player
};

// The fights of one side, as the information panel shows them.
struct WarRecord {
  int fights = 0;
  int wins = 0;
  int rations = 0;
  int merit = 0;
};

class Lord {
 public:
  enum class Origin { New, Veteran, Rival };
  enum class Counter { Tokens, Energy, Stamina };

  static constexpr int kMostTokens = core::kMostTokens;
  static constexpr int kMostStamina = core::kMostStamina;

  Lord(World& home, std::string id, Origin from);
  Lord(const Lord&) = delete;

  World& world;
  const std::string account;
  const Origin origin;
  bool isVeteran() const { return origin == Origin::Veteran; }

  // A feature's own data: see Records. What `today` gives is made anew each day.
  template <class T>
  T& record() {
    return records_.get<T>(*this);
  }
  template <class T>
  T& today() {
    catchUp();
    return todays_records_.get<T>(*this);
  }

  void did(Deed deed, int times = 1);
  int timesEver(Deed deed);
  int timesToday(Deed deed);

  // Possessions. An id is a currency, an item, a soul, a general or a piece of equipment.
  int count(int32_t id) const;
  Prize give(Reward reward);
  void giveAll(std::span<const Reward> rewards);
  // Takes all of it, or nothing and gives false. A negative count is refused.
  bool spend(Reward price);
  bool spendAll(std::span<const Reward> prices);
  // Spends a consumable for its effect. False if he has none, or it is no consumable.
  bool use(int32_t id);
  // Items and souls, by id; none has a count of 0.
  const std::map<int32_t, int>& items() const { return items_; }

  int expNeeded() const { return core::experienceNeeded(level); }
  // True when the level rose, which refills the energy.
  bool gainExp(int amount);
  // The amount, raised by the jewels' bonus.
  int withBonus(int amount, Bonus kind) const { return amount * (100 + army.bonus(kind)) / 100; }

  int mostEnergy() const { return core::mostEnergy(level); }
  int secondsUntilFull(Counter counter);
  // Refills the counters and turns the day. The zone calls it before every rule.
  void catchUp();

  int truceLeft() const;
  void extendTruce(int seconds);

  int seatLimit() const;
  int captiveLimit() const;
  int brotherLimit() const;
  Lord* master() const;
  // Takes him from any former master.
  void capture(Lord& other);
  void release(const Lord& captive);
  Brother* brother(const Lord& other);
  // On both sides.
  void swear(Lord& other, int intimacy = 0);
  void breakWith(Lord& other);

  // Puts a message at the top of his box, unread.
  void tell(Message::Kind kind, const core::Gb& sender, const core::Gb& text);

  core::Gb name;  // empty until the player has chosen one
  core::Faction faction = core::Faction::Shu;
  core::Channel channel = core::Channel::Standard;
  bool inTeaching = false;  // until his first city task
  int newPlayerTask = 0;    // the current one; 24 when all are done
  int level = 1;
  int exp = 0;
  int money = 0;
  int food = 0;
  int exploit = 0;
  int token = kMostTokens;
  int task = mostEnergy();
  int battle = kMostStamina;

  Army army;
  WarRecord attacks;
  WarRecord defences;
  int64_t truceUntil = 0;
  // While it is above 0, the hub is that of a new zone and has the level rewards.
  int daysToMainCity = 0;

  std::string inviteCode;
  int invited = 0;
  std::vector<int> payments;  // the amount of each

  std::vector<Brother> brothers;
  std::vector<Captive> captives;
  std::vector<Message> messages;  // newest first
  int unread = 0;

 private:
  struct Refill {
    int& value;
    int most;
    int period;
    Bonus bonus;
  };
  Refill refill(Counter counter);

  std::map<int32_t, int> items_;
  Records records_;
  Records todays_records_;
  int64_t caught_up_;
  // Seconds towards each counter's next point.
  std::array<double, 3> refilled_{};
};

}  // namespace practice
