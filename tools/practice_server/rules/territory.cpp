// The territory war.
#include "core/protocol/replies/events.h"
#include "core/protocol/requests/entry.h"
#include "practice_server/features.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

constexpr int kNotYetOpen = -1;
constexpr int kNoneJoined = -1;

void goOut(Session& s, const request::GoOut& asked) {
  if (asked.truce == request::GoOut::Truce::GiveUp) s.lord.truceUntil = 0;
  reply::Territories map;
  map.set<state::manor_xz_time>(s.lord.daysToMainCity > 0 ? kNotYetOpen : s.lord.truceLeft());
  map.set<state::manor_play_type>(kNoneJoined);
  s.reply(map);
}

}  // namespace

void addTerritoryRules(Zone& zone) { zone.on<request::GoOut>(goOut); }

}  // namespace practice
