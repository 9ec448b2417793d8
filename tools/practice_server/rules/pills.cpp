// Pills for energy and stamina: a small one gives back half, a large one all.
#include "core/protocol/replies/conquest.h"
#include "core/protocol/requests/conquest.h"
#include "practice_server/features.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

using request::Pill;
using request::PillOrder;

// The two item ids of one kind of pill, so that sell and swallow serve energy and stamina with the
// same code.
struct Pills {
  int32_t small;
  int32_t large;
};

constexpr Pills kEnergy{item::kSmallEnergyPill, item::kLargeEnergyPill};
constexpr Pills kStamina{item::kSmallStaminaPill, item::kLargeStaminaPill};

// The order is tested before the payment, so ingots are spent for the matching size alone, and an
// order that is neither purchase changes nothing. A lord who cannot pay gets no pill.
void sell(Lord& lord, Pills pills, PillOrder order) {
  if (order == PillOrder::BuySmall && lord.spend({item::kIngots, 16})) lord.give({pills.small});
  if (order == PillOrder::BuyLarge && lord.spend({item::kIngots, 30})) lord.give({pills.large});
}

// Any value but Small counts as the large pill. What the pill restores is left to the lord's use
// of the item.
void swallow(Lord& lord, Pills pills, Pill pill) {
  lord.use(pill == Pill::Small ? pills.small : pills.large);
}

}  // namespace

void addPillRules(Zone& zone) {
  // The reply is the same whether or not a pill was sold.
  zone.on<request::EnergyPills>([](Session& s, const request::EnergyPills& asked) {
    sell(s.lord, kEnergy, asked.order);
    s.reply(reply::EnergyPills{});
  });
  zone.on<request::StaminaPills>([](Session& s, const request::StaminaPills& asked) {
    sell(s.lord, kStamina, asked.order);
    s.reply(reply::StaminaPills{});
  });
  zone.on<request::UseEnergyPill>([](Session& s, const request::UseEnergyPill& asked) {
    swallow(s.lord, kEnergy, asked.pill);
    s.reply(reply::UseEnergyPill{});
  });
  zone.on<request::UseStaminaPill>([](Session& s, const request::UseStaminaPill& asked) {
    swallow(s.lord, kStamina, asked.pill);
    s.reply(reply::UseStaminaPill{});
  });
}

}  // namespace practice
