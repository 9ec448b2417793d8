// The bag, and the lists that the army and the change of element pick from.
#include "core/protocol/replies/army.h"
#include "core/protocol/requests/army.h"
#include "core/rules/collection.h"
#include "practice_server/features.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

using core::Kind;

// A list with no room for the mark "in use" holds only the idle ones.
template <class Reply>
void listUnits(Session& s, Kind kind, int category) {
  // Decided at compile time from the reply's own fields, so one function serves both sorts of
  // list.
  constexpr bool kMarksUse = Reply::template has<state::bag_yorn>;
  Reply list;
  int count = 0;
  for (const Unit& unit : s.lord.army.list(kind)) {
    const bool in_use = s.lord.army.seatOf(unit.id) != nullptr;
    // Sub-kinds count from one and the client's categories from zero: category 0 asks for sub-kind
    // 1. Units with a seat in the army are skipped when the reply could not mark them.
    if (s.world.catalogue.good(unit.id).subKind() - 1 != category || (in_use && !kMarksUse)) continue;
    // This must be if constexpr, since a reply without the field could not compile the call.
    if constexpr (kMarksUse) list.template set<state::bag_yorn>(count, in_use);
    list.template set<state::bag_id>(count, unit.id);
    list.template set<state::bag_lv>(count, unit.level);
    // The count moves on only in the last setter, so all the fields of one unit land in the same
    // row.
    list.template set<state::bag_slv>(count++, unit.stars);
  }
  list.template set<state::bag_num>(count);
  s.reply(list);
}

template <class Request, class Reply>
void addListRule(Zone& zone, Kind kind) {
  // The kind is captured by value because the handler outlives this call.
  zone.on<Request>([kind](Session& s, const Request& asked) { listUnits<Reply>(s, kind, asked.category); });
}

// The tabs are: consumables, souls of generals, souls of equipment, and the rest.
int categoryOf(const core::Good& item) {
  // Souls are sorted out first, so a soul with sub-kind 1 still goes to a soul tab and not to the
  // consumables.
  if (item.isSoul()) return item.isGeneral() ? 1 : 2;
  return item.subKind() == 1 ? 0 : 3;
}

void listItems(Session& s, const request::BagItems& asked) {
  reply::BagItems list;
  int count = 0;
  for (const auto& [id, owned] : s.lord.items()) {
    if (categoryOf(s.world.catalogue.good(id)) != asked.category) continue;
    list.set<state::bag_id>(count, id);
    // As in listUnits, the last setter of the row advances the count, which ends up as the number
    // of rows sent.
    list.set<state::res_num>(count++, owned);
  }
  list.set<state::bag_num>(count);
  s.reply(list);
}

// Counts units, not different goods, so two copies of one general count as two.
int owned(const Lord& lord, Kind kind) { return static_cast<int>(lord.army.list(kind).size()); }

// The bag's cards have fields of their own for what the army's cards show.
template <auto& To, auto& From>
void copy(auto& to, const auto& from) {
  // The target field comes first, as in an assignment. Both fields are template arguments, so a
  // pair that does not fit is refused by the compiler.
  to.template set<To>(from.template get<From>());
}

// Shared by the cards of generals and equipment; the skill's level is looked up in the army's
// table by the number of the skill, not stored with the unit.
void fillStarSkill(auto& detail, const Army& army, int32_t id) {
  const int skill = army.unit(id).skill;
  detail.template set<state::skilltag>(skill);
  detail.template set<state::s_skill_lv>(static_cast<uint8_t>(core::at(army.skillLevels, skill)));
}

void showGeneral(Session& s, const request::BagGeneralDetail& asked) {
  using namespace state;
  // This card is never sent. It is filled by the same function that serves the army, and its
  // values are then copied over, so both views of a general agree.
  reply::ArmyGeneral card;
  fillSelected(card, s.lord, asked.general);
  reply::GeneralDetail detail;
  copy<hero_cur_exp, s_cur_exp>(detail, card);
  copy<hero_pos_id, s_he_pos_id>(detail, card);
  copy<hero_faith, s_sharp>(detail, card);
  copy<hero_troops, s_he_troops>(detail, card);
  copy<hero_amin, s_he_amin>(detail, card);
  copy<hero_amax, s_he_amax>(detail, card);
  copy<hero_dmin, s_he_dmin>(detail, card);
  copy<hero_dmax, s_he_dmax>(detail, card);
  copy<hero_skill, s_he_skill>(detail, card);
  copy<ismain, s_he_ismain>(detail, card);
  fillStarSkill(detail, s.lord.army, asked.general);
  s.reply(detail);
}

void showEquipment(Session& s, const request::BagEquipmentDetail& asked) {
  using namespace state;
  const Unit unit = s.lord.army.unit(asked.equipment);
  const auto values = s.lord.army.equipmentValues(asked.equipment);
  // The values are matched to the fields by position, so the two lists must be kept in the same
  // order.
  auto detail = with<reply::EquipmentDetail, eq_cur_exp, eq_sharp, eq_min, eq_max>(unit.exp, unit.loyalty,
                                                                                   values.min, values.max);
  fillStarSkill(detail, s.lord.army, asked.equipment);
  s.reply(detail);
}

void decompose(Session& s, const request::Decompose& asked) {
  const core::Good soul = s.world.catalogue.good(asked.soul);
  // The order matters: the item is tested for being a soul before it is spent, so anything else
  // stays in the bag. If it is no soul, or the lord cannot pay it, the number of stones is 0.
  const int stones = soul.isSoul() && s.lord.spend({asked.soul}) ? s.world.dice.between(5, 30) : 0;
  // The kind of soul decides the kind of stone: generals give star soul stones, all else demon
  // spirit stones.
  s.lord.give({soul.isGeneral() ? item::kStarSoulStone : item::kDemonSpiritStone, stones});
  s.reply(with<reply::Decompose, state::fenjienum>(stones));
}

struct CollectionRewards {
  explicit CollectionRewards(Lord& /*lord*/) {}
  // One mark for each entry of the core table, so the marks grow with it.
  std::array<bool, core::kCollectionRewards.size()> claimed{};
};

void claimReward(Session& s, const request::CollectionReward& asked) {
  // So that there is something to claim, the veteran counts as a greater collector than he is.
  constexpr int kVeteransCredit = 900;
  const int size = owned(s.lord, Kind::General) + owned(s.lord, Kind::Equipment) +
                   (s.lord.isVeteran() ? kVeteransCredit : 0);
  auto& claimed = s.lord.today<CollectionRewards>().claimed;
  reply::CollectionRewards states;
  // One pass does both jobs: it grants the reward asked for, if any, and reports the state of
  // every reward. A number that fits no reward grants nothing and still gets the full list.
  for (int n = 0; n < std::ssize(claimed); ++n) {
    const bool met = size >= core::kCollectionRewards[n].size;
    // The exchange stands last, so a reward is marked as claimed only when it is the one asked for
    // and its size is met. A repeated claim finds the mark set and gives nothing.
    if (n == asked.reward && met && !std::exchange(claimed[n], true)) {
      s.lord.give(core::kCollectionRewards[n].reward);
      s.lord.did(Deed::CollectionReward);
    }
    // Read after the claim above, so a reward granted just now is already shown as claimed.
    states.set<state::getgift>(n, claimed[n] ? core::kCollectionClaimed
                                  : met      ? core::kCollectionReady
                                             : core::kCollectionNotMet);
  }
  s.reply(states);
}

}  // namespace

void addBagRules(Zone& zone) {
  // The two pairs of lists share one handler. Whether units in use appear depends only on the
  // reply type named here.
  addListRule<request::SpareGenerals, reply::BackpackGenerals>(zone, Kind::General);
  addListRule<request::SpareEquipment, reply::BackpackEquipment>(zone, Kind::Equipment);
  addListRule<request::BagGenerals, reply::BagGenerals>(zone, Kind::General);
  addListRule<request::BagEquipment, reply::BagEquipment>(zone, Kind::Equipment);
  zone.on<request::BagItems>(listItems);
  zone.on<request::BagSummary>([](Session& s) {
    s.reply(with<reply::BagCounts, state::heronum, state::equipnum>(owned(s.lord, Kind::General),
                                                                    owned(s.lord, Kind::Equipment)));
  });
  zone.on<request::BagGeneralDetail>(showGeneral);
  zone.on<request::BagEquipmentDetail>(showEquipment);
  // No reply is sent from here; the whole effect lies in what the lord's use does.
  zone.on<request::UseItem>([](Session& s, const request::UseItem& asked) { s.lord.use(asked.item); });
  zone.on<request::Decompose>(decompose);
  zone.on<request::CollectionReward>(claimReward);
}

}  // namespace practice
