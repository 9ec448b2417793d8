// Interior affairs: a token buys an order, and a decree brings the tokens back.
#include "core/checked.h"
#include "core/protocol/replies/shop.h"
#include "core/protocol/requests/shop.h"
#include "practice_server/features.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

using core::Grade;
using core::Slot;

// The client sends these numbers. The four kinds of equipment must stay together at the end, in
// the order of the slots in outcome.
enum Order { kGeneral, kFarming, kWeapon, kArmour, kMount, kJewel };

constexpr int kInVainPercent = 15;
// Repeated entries weight the pick: one part famous, two fine and three common.
constexpr Grade kGrades[] = {Grade::Famous, Grade::Fine,   Grade::Fine,
                             Grade::Common, Grade::Common, Grade::Common};

Prize outcome(Lord& lord, int order) {
  Dice& dice = lord.world.dice;
  if (dice.percent(kInVainPercent)) return {};
  if (order == kFarming) {
    // The upper bound grows with the level: at level 10 the roll is 20 to 70, which gives 2000 to
    // 7000 rations.
    const int rations = 100 * dice.between(20, 60 + lord.level);
    lord.give({item::kRations, rations});
    return {.insteadCount = rations};
  }
  const Grade grade = dice.pick(kGrades);
  // kWeapon is 2 and kJewel is 5, so the subtraction turns them into 0 and 3. An order for a
  // general does not use the slot.
  const Slot slot =
      core::at(std::array{Slot::Weapon, Slot::Armour, Slot::Mount, Slot::Jewel}, order - kWeapon);
  return lord.give({lord.world.draw(order == kGeneral ? generals(grade) : equipment(grade, slot))});
}

void issue(Session& s, const request::IssueOrder& asked) {
  reply::InteriorOrder result;
  // The order is checked before the token is taken, as outcome counts on a valid one. An order
  // that ends in vain still costs its token.
  if (s.lord.token > 0 && asked.order >= kGeneral && asked.order <= kJewel) {
    --s.lord.token;
    s.lord.did(Deed::InteriorOrder);
    fillPrize(result, outcome(s.lord, asked.order));
  }
  s.reply(result);
}

}  // namespace

void addInteriorRules(Zone& zone) {
  zone.on<request::Interior>([](Session& s) { s.reply(reply::Interior{}); });
  zone.on<request::IssueOrder>(issue);
  zone.on<request::SpendDecree>([](Session& s) {
    s.lord.use(item::kDecree);
    s.reply(reply::UseDecree{});
  });
}

}  // namespace practice
