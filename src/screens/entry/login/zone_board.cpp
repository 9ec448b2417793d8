/*
 * Draws the login's list of zones and turns a tap back into a zone, both from the one table kRows,
 * so a picture and its hit box stay tied to the same zone.
 */
#include "screens/entry/login/zone_board.h"

namespace screens::entry {
namespace {

using State = reply::ZoneList::State;

struct Row {
  std::optional<int> zone;  // none: the account's
  int y;
  float top;  // of its hit box

  Zone hitBox() const { return {.left = 110, .right = 370, .top = top, .bottom = top + 50}; }

  // An index outside the received names gives none, so such a row is neither drawn nor chosen.
  std::optional<int> zoneIn(const reply::ZoneList& zones) const {
    const int index = zone.value_or(zones.accountZone);
    if (index < 0 || index >= core::countIn(zones.zoneName, zones.zoneCount)) return std::nullopt;
    return index;
  }
};

// The first row follows accountZone, the others are fixed to zones 0 to 3. Down the list y falls
// while top grows, so moving a row means changing both, in opposite directions.
constexpr Row kRows[] = {{{}, 532, 240}, {0, 446, 327}, {1, 279, 491}, {2, 229, 542}, {3, 179, 593}};

std::string_view markOf(State state) {
  if (state == State::Maintenance) return "Thing/weihu.png";
  return state == State::New ? "Thing/xinqu.png" : "Thing/baoman.png";
}

}  // namespace

ZoneBoard::ZoneBoard(const reply::ZoneList& zones) {
  addSprite("Background/denglu.png", kScreenCentre);
  for (const Row& row : kRows) {
    const std::optional<int> zone = row.zoneIn(zones);
    if (!zone) continue;
    const State state = zones.zoneState[*zone];
    addSprite(state == State::Maintenance ? "Thing/qu_a.png" : "Thing/qu_l.png", {240, row.y});
    addSprite(markOf(state), {300, row.y + 4});
    addLabel(a2u(zones.zoneName[*zone]), {.size = 18}, {206, row.y + 5});
  }
}

std::optional<int> zoneAt(Point at, const reply::ZoneList& zones) {
  for (const Row& row : kRows) {
    if (row.hitBox().contains(at)) return row.zoneIn(zones);
  }
  return std::nullopt;
}

}  // namespace screens::entry
