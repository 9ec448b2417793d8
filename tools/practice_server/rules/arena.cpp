// The arena: a match costs a point of stamina, and the client says who won it.
#include <algorithm>

#include "core/protocol/replies/events.h"
#include "core/protocol/requests/events.h"
#include "practice_server/features.h"
#include "practice_server/world/battle.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

using Duel = request::Arena::Duel;

constexpr int kPointsWon = 10;
constexpr int kPointsLost = -3;

struct ArenaRecord {
  int matches = 0;
  int wins = 0;
  // Set by startMatch and cleared by the next report, so one match can yield at most one win.
  bool playing = false;
};

struct TimedArena {
  bool won = false;
};

// The day's first win pays a decree, and a later one may pay some item.
int32_t spoils(Lord& lord) {
  // The exchange marks the day as won and hands back the old mark, so only the first call of the
  // day sees true here.
  const bool first = !std::exchange(lord.today<TimedArena>().won, true);
  if (!first && lord.world.dice.percent(40)) return 0;
  const int32_t id = first ? item::kDecree : lord.world.drawItems().id;
  lord.give({id});
  return id;
}

void report(Session& s, const request::Arena& asked) {
  ArenaRecord& record = s.lord.record<ArenaRecord>();
  reply::Arena arena;
  // The flag is cleared whatever the client claims. A second claim of victory without a new match
  // fails this test and falls through to the branch for a loss.
  if (std::exchange(record.playing, false) && asked.duel == Duel::Won) {
    ++record.wins;
    arena.set<state::sports_getnum>(kPointsWon);
    arena.set<state::sports_res_id>(spoils(s.lord));
  } else if (asked.duel != Duel::None) {
    arena.set<state::sports_getnum>(kPointsLost);
  }
  // Read after spoils has run, so a win reported just now already makes this false.
  arena.set<state::sports_isfirst>(!s.lord.today<TimedArena>().won);
  // A share in percent: 3 wins in 4 matches give 75. A lord who reports before any match has zero
  // matches here.
  arena.set<state::sports_winning>(static_cast<uint8_t>(core::divide(100 * record.wins, record.matches)));
  arena.set<state::sports_winnum>(record.wins);
  s.reply(arena);
}

void startMatch(Session& s) {
  if (s.lord.battle < 1) return s.reply(reply::ArenaMatch{});
  --s.lord.battle;
  s.lord.did(Deed::Arena);
  ArenaRecord& record = s.lord.record<ArenaRecord>();
  record.playing = true;

  // The pick is dereferenced at once, so the world needs at least one rival.
  const Lord& rival = *s.world.dice.pick(s.world.rivals());
  reply::ArenaMatch match;
  match.set<state::couldbegin>(1);
  // The match is counted here, at its start, and only the lord's very first one is marked.
  match.set<state::sports_isteach>(++record.matches == 1);
  match.set<state::sports_name>(rival.name);
  fillDuel(match, s.lord, rival.army);
  s.reply(match);
}

}  // namespace

void addArenaRules(Zone& zone) {
  zone.on<request::Arena>(report);
  zone.on<request::StartArenaDuel>(startMatch);
}

}  // namespace practice
