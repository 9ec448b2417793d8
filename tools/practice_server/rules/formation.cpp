// The formation: who sits where, with what equipment and post. What is refused is answered with how things
// stand. The lists to pick from are the bag's.
#include "core/protocol/replies/army.h"
#include "core/protocol/requests/army.h"
#include "core/rules/posts.h"
#include "practice_server/features.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

using namespace core::literals;

// Null for a number that is no seat.
int32_t* occupantOf(Seat* slot, int seat) {
  // Callers pass on what `seatAt` found without looking at it, so a missing position ends here.
  if (!slot) return nullptr;
  if (seat == request::kMainSeat) return &slot->general;
  // Requests number the deputies from 1 and the array from 0, so seat 1 is `deputies[0]`. Widening
  // to 64 bits before the subtraction keeps the lowest int from overflowing.
  return core::inRange(slot->deputies, int64_t{seat} - 1) ? &slot->deputies[seat - 1] : nullptr;
}

int starSkillLevel(const Army& army, int32_t id) { return core::at(army.skillLevels, army.unit(id).skill); }

// The reply may come in partly filled, as it does from `showSeat`. This adds the fields about one
// general and sends it, so whatever else belongs in the reply must be set before the call.
template <class Reply>
void showGeneral(Session& s, int32_t id, Reply answer = {}) {
  fillSelected(answer, s.lord, id);
  fill<state::army_skill_lv>(answer, starSkillLevel(s.lord.army, id));
  s.reply(answer);
}

// Fills in what concerns the whole position, then leaves the general in the chosen seat, and the
// sending, to `showGeneral`.
template <class Reply>
void showSeat(Session& s, int position, int seat) {
  Army& army = s.lord.army;
  Seat* found = army.seatAt(position);
  // A position that does not exist is shown as an empty seat, so the client gets an answer with
  // all the fields in either case.
  const Seat slot = found ? *found : Seat{};
  const auto stars = [&army](int32_t id) { return army.unit(id).stars; };

  Reply answer;
  fill<state::army_add>(answer, slot.bonusPercent());
  fill<state::army_addslv>(answer, slot.bonusStars());
  fill<state::army_hero_id>(answer, slot.deputies);
  fill<state::army_slv>(
      answer, std::array{stars(slot.deputies[0]), stars(slot.deputies[1]), stars(slot.deputies[2])});
  fill<state::army_equip_id>(answer, slot.equipment);
  // The places of the equipment are fixed: 0 for weapon or armour, 1 for the mount, 2 for the
  // jewel. `equip` files the pieces by the same numbers.
  fill<state::friendc_equip_slv>(answer, stars(slot.equipment[0]));
  fill<state::friendc_horse_slv>(answer, stars(slot.equipment[1]));
  fill<state::friendc_jewel_slv>(answer, stars(slot.equipment[2]));
  // Looked up through the pointer and not the copy, so that a missing position or seat gives null
  // and general 0 is shown.
  const int32_t* occupant = occupantOf(found, seat);
  showGeneral(s, occupant ? *occupant : 0, answer);
}

// `slot` must be a reference into the lord's own `seats`, as its index is found by subtracting
// addresses; a copy would give nonsense. The slot at index 2, for example, is open from a seat
// limit of 3 upwards.
bool isOpen(const Lord& lord, const Seat& slot, int seat) {
  if (seat == request::kMainSeat) return &slot - lord.army.seats.data() < lord.seatLimit();
  // The deputies' seats open with the level, loyalty and stars of the general in the main seat of
  // the same slot.
  const Unit leader = lord.army.unit(slot.general);
  // Relies on a seat number that `occupantOf` has already accepted, since nothing here checks the
  // range.
  return core::openDeputySeats(leader.level, leader.loyalty, leader.stars)[seat - 1];
}

void placeGeneral(Session& s, const request::PlaceGeneral& asked) {
  Army& army = s.lord.army;
  Seat* slot = army.seatAt(asked.position);
  int32_t* occupant = occupantOf(slot, asked.seat);
  // The order matters: an occupant that is not null proves that `slot` is not null either and that
  // the seat number is good, and `isOpen` needs both.
  if (occupant && isOpen(s.lord, *slot, asked.seat) && army.find(asked.general) &&
      s.world.catalogue.good(asked.general).isGeneral()) {
    // He leaves his old seat before he takes the new one, so that he does not sit in two. The
    // other way round, this call would take him out of the new seat as well.
    army.unseat(asked.general);
    *occupant = asked.general;
  } else {
    s.tip("该将领无法在此上阵!"_gb);
  }
  // Sent after a refusal too, so the client falls back to the true formation.
  showSeat<reply::SetFormation>(s, asked.position, asked.seat);
}

void equip(Session& s, const request::Equip& asked) {
  Army& army = s.lord.army;
  Seat* slot = army.seatAt(asked.position);
  const core::Good piece = s.world.catalogue.good(asked.equipment);
  if (slot && piece.isEquipment() && army.find(asked.equipment)) {
    // As with generals, the piece is taken from its old place first, so that it is not worn twice.
    army.unseat(asked.equipment);
    // Weapons and armour share the first place.
    const int place = piece.slot() == core::Slot::Jewel ? 2 : piece.slot() == core::Slot::Mount ? 1 : 0;
    slot->equipment[place] = asked.equipment;
  }
  // The equipment belongs to the whole position. The seat in the request merely decides which
  // general the reply describes.
  const int32_t* occupant = occupantOf(slot, asked.seat);
  showGeneral<reply::Equip>(s, occupant ? *occupant : 0);
}

void unequip(Session& s, const request::Unequip& asked) {
  // The test of the kind keeps the id of a general from emptying his seat through this request.
  if (s.world.catalogue.good(asked.equipment).isEquipment()) s.lord.army.unseat(asked.equipment);
  showGeneral<reply::Unequip>(s, asked.general);
}

void showEquipment(Session& s, const request::EquipmentCard& asked) {
  using namespace state;
  const Unit piece = s.lord.army.unit(asked.equipment);
  // The values follow the order of the names in the template list, so the two must be changed
  // together. The sharpness of a piece is kept in `loyalty`, the same field that generals use.
  auto answer =
      with<reply::ArmyEquipment, e_s_slv, e_s_lv, e_s_cur_exp, e_s_sharp, e_s_skill_tag, e_army_skill_lv>(
          piece.stars, piece.level, piece.exp, piece.loyalty, piece.skill,
          starSkillLevel(s.lord.army, piece.id));
  fillSelected(answer, s.lord, piece.id);
  s.reply(answer);
}

void listPosts(Session& s) {
  const Army& army = s.lord.army;
  auto answer = with<reply::Posts, state::gzkq>(army.openPostTier());
  // The posts he owns are first marked free, then the generals who hold one write their ids over
  // the mark. In the reverse order every holder would vanish from the list.
  for (const int id : army.posts) answer.set<state::army_pos>(core::postById(id).index(), core::kPostFree);
  for (const Unit& general : army.list(core::Kind::General))
    answer.set<state::army_pos>(core::postById(general.post).index(), general.id);
  s.reply(answer);
}

// Whoever held the post loses it.
void conferPost(Session& s, const request::ConferPost& asked) {
  Army& army = s.lord.army;
  // The post must be one that the lord owns, and the general must be his; otherwise nothing
  // changes and the reply shows things as they are.
  if (Unit* general = army.find(asked.general); general && army.posts.contains(asked.post)) {
    for (const Unit& other : army.list(core::Kind::General)) {
      // The general himself may be the holder. He then loses the post here and gets it back below,
      // which is why the new post is set after the loop.
      if (other.post == asked.post) army.find(other.id)->post = 0;
    }
    general->post = asked.post;
  }
  showGeneral<reply::ConferPost>(s, asked.general);
}

}  // namespace

void addFormationRules(Zone& zone) {
  // Looking at a seat runs the same code as placing a general, with another type of reply, so both
  // describe a seat alike.
  zone.on<request::ArmySeat>([](Session& s, const request::ArmySeat& asked) {
    showSeat<reply::Formation>(s, asked.position, asked.seat);
  });
  zone.on<request::GeneralCard>([](Session& s, const request::GeneralCard& asked) {
    showGeneral<reply::ArmyGeneral>(s, asked.general);
  });
  zone.on<request::EquipmentCard>(showEquipment);
  zone.on<request::PlaceGeneral>(placeGeneral);
  zone.on<request::Equip>(equip);
  zone.on<request::Unequip>(unequip);
  zone.on<request::ArmyPosts>(listPosts);
  zone.on<request::ConferPost>(conferPost);
}

}  // namespace practice
