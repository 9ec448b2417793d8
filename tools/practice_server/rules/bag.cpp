// The bag, and the lists that the army and the change of element pick from.
#include "core/protocol/replies/army.h"
#include "core/protocol/requests/army.h"
#include "practice_server/features.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

using core::Kind;

// A list with no room for the mark "in use" holds only the idle ones.
template <class Reply>
void listUnits(Session& s, Kind kind, int category) {
  constexpr bool kMarksUse = Reply::template has<state::bag_yorn>;
  Reply list;
  int count = 0;
  for (const Unit& unit : s.lord.army.list(kind)) {
    const bool in_use = s.lord.army.seatOf(unit.id) != nullptr;
    if (s.world.catalogue.good(unit.id).subKind() - 1 != category || (in_use && !kMarksUse)) continue;
    if constexpr (kMarksUse) list.template set<state::bag_yorn>(count, in_use);
    list.template set<state::bag_id>(count, unit.id);
    list.template set<state::bag_lv>(count, unit.level);
    list.template set<state::bag_slv>(count++, unit.stars);
  }
  list.template set<state::bag_num>(count);
  s.reply(list);
}

template <class Request, class Reply>
void addListRule(Zone& zone, Kind kind) {
  zone.on<Request>([kind](Session& s, const Request& asked) { listUnits<Reply>(s, kind, asked.category); });
}

}  // namespace

void addBagRules(Zone& zone) {
  addListRule<request::SpareGenerals, reply::BackpackGenerals>(zone, Kind::General);
  addListRule<request::SpareEquipment, reply::BackpackEquipment>(zone, Kind::Equipment);
  addListRule<request::BagGenerals, reply::BagGenerals>(zone, Kind::General);
  addListRule<request::BagEquipment, reply::BagEquipment>(zone, Kind::Equipment);
}

}  // namespace practice
