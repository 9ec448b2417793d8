// The world boss.
#include "core/protocol/replies/events.h"
#include "core/protocol/requests/events.h"
#include "practice_server/features.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

constexpr int kRunning = 0;

}  // namespace

void addBossRules(Zone& zone) {
  zone.on<request::BossCountdown>(
      [](Session& s) { s.reply(with<reply::BossCountdown, state::boss_time>(kRunning)); });
}

}  // namespace practice
