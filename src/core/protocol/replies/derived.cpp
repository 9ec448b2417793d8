// What replies change beyond their own fields.
#include <algorithm>
#include <numeric>

#include "core/build_settings.h"
#include "core/checked.h"
#include "core/protocol/replies/army.h"
#include "core/protocol/replies/conquest.h"
#include "core/protocol/replies/entry.h"
#include "core/protocol/replies/events.h"
#include "core/protocol/replies/growth.h"
#include "core/protocol/replies/shop.h"
#include "core/protocol/replies/social.h"
#include "core/rules/lord.h"

namespace reply {
namespace {

void setTimers(int& next, int& full, int seconds, int period, int bonus) {
  const core::RefillTimes times = core::refillTimes(seconds, period, bonus);
  next = times.next;
  full = times.full;
}

// `reported` comes from the message because the reply does not overwrite `level` itself. `isup`
// must already be stored; when it is 0, the reported level is ignored.
void followLevelUp(int reported) {
  if (isup != 0) level = core::levelAfterLevelUp(level, reported);
}

// Adding two whole turns keeps the same slot: with n prizes, a tag of 3 becomes 2n + 3.
void aimWheel() {
  constexpr int kTwoTurns = 2 * shop_res_id.size();
  shop_get_tag2 = core::saturatingAdd(shop_get_tag, kTwoTurns);
}

// Side 0 is elements 0 to 9 and side 1 is 10 to 19. The span points into `actors`, which must
// outlive it.
std::span<const int> sideOf(const std::array<int, 20>& actors, size_t side) {
  const size_t each = actors.size() / 2;
  return std::span(actors).subspan(side * each, each);
}

}  // namespace

int masked(int value) { return core::saturatingAdd(value, core::buildSettings().arenaAddend); }

// The level and the bonuses are not part of this reply; they are whatever earlier replies, such as
// `Hub`, left in the state.
void Statistics::derive() const {
  setTimers(token_time_n, token_time_t, get<token_seconds>(), core::tokenPeriod(level), token_add);
  setTimers(task_t_n, task_t_t, get<task_seconds>(), core::taskPeriod(level), task_add);
  setTimers(battle_t_n, battle_t_t, get<battle_seconds>(), core::battlePeriod(level), battle_add);
}

void SigninSpin::derive() const { aimWheel(); }

void ShopSpin::derive() const { aimWheel(); }

void BagCounts::derive() const { tolnum = core::saturatingAdd(heronum, equipnum); }

void DoCityTask::derive() const { followLevelUp(get<level>()); }

void Attack::derive() const {
  followLevelUp(get<level>());

  const auto advantages = get<restraints>();
  for (size_t side = 0; side < figd_skill.size(); ++side) {
    // A negative entry means no skill, so 5, -1, 0 counts as two.
    const auto used = std::ranges::count_if(sideOf(use_skill, side), [](int skill) { return skill >= 0; });
    figd_skill[side] = static_cast<int>(used);
    const auto own = sideOf(advantages, side);
    // Summed in 64 bits, so ten large values cannot overflow before the result is narrowed.
    figd_restrain[side] = core::saturate(std::accumulate(own.begin(), own.end(), int64_t{0}));
  }

  // Exactly one of the two flags ends up set. `Attack` raises none in its declaration because the
  // choice needs both stored truce values.
  FightView2_2 = truce != 0 && df_truce == 0;
  FightView2 = !FightView2_2;
}

void BuyPost::derive() const {
  constexpr int kTiers = 7;
  const int tier = get<gzkq>();
  // Tiers 0 to 6 are stored as they are and 7 becomes 0; for -1 or 8 nothing is written here.
  if (tier >= 0 && tier <= kTiers) gzkq = tier == kTiers ? 0 : tier;
}

void Mountain::derive() const {
  constexpr uint8_t kFoot = 33;
  constexpr uint8_t kSummit = 34;
  // Runs after the tiles are stored, so these replace whatever the server sent for both ends.
  mount_tower.front() = kFoot;
  mount_tower.back() = kSummit;
}

// Adds to the current total, so running it twice for one reply would count the harvest twice.
void Harvest::derive() const { food = core::saturatingAdd(food, friendt_slavereap); }

}  // namespace reply
