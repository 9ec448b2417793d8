/*
 * Counts three pairs of timers down by one second a call and adds a point whenever one runs out.
 */
#include "screens/entry/hub/refill.h"

#include "core/checked.h"
#include "core/rules/lord.h"
#include "core/state/lord.h"

namespace screens::entry {
namespace {

bool refill(int& points, int& until_next, int& until_full, int period) {
  const bool gained = until_next > 0 && --until_next == 0;
  if (gained) points = core::saturatingAdd(points, 1);
  if (until_full > 0) --until_full;
  // Restarts the wait only while points are still missing: with both timers at 1, the point is
  // gained and both stay at 0.
  if (until_next == 0 && until_full > 0) until_next = period;
  return gained;
}

}  // namespace

bool refillForOneSecond() {
  using namespace state;
  // Kept in variables because || would skip the later counters once one had gained.
  const bool tokens = refill(token, token_time_n, token_time_t, core::tokenPeriod(level));
  const bool energy = refill(task, task_t_n, task_t_t, core::taskPeriod(level));
  const bool stamina = refill(battle, battle_t_n, battle_t_t, core::battlePeriod(level));
  return tokens || energy || stamina;
}

}  // namespace screens::entry
