// The teaching plays its scenes on the client and reports each. These rules make them true.
#include "core/rules/teaching.h"

#include "core/checked.h"
#include "practice_server/features.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

using Stage = request::TeachingProgress::Stage;

int32_t generalOf(const Lord& lord) {
  return core::at(core::kTeachingGenerals, static_cast<int>(lord.faction) - 1);
}

void order(Lord& lord, Reward prize) {
  lord.token = std::max(0, lord.token - 1);
  lord.give(prize);
}

void attack(Lord& lord, int exp) {
  lord.battle = std::max(0, lord.battle - 1);
  lord.gainExp(exp);
  ++lord.attacks.fights;
}

// He takes over the post as well as the seat.
void placeGeneral(Session& s) {
  Army& army = s.lord.army;
  int32_t& seated = army.seats.front().general;
  if (Unit* former = army.find(seated)) former->post = 0;
  seated = generalOf(s.lord);
  army.add(seated).post = Army::kFirstPost;
}

}  // namespace

void addTeachingRules(Zone& zone) {
  zone.onTeaching(Stage::BattleLost, [](Session& s) { attack(s.lord, 1); });
  zone.onTeaching(Stage::FirstOrder, [](Session& s) { order(s.lord, {generalOf(s.lord)}); });
  zone.onTeaching(Stage::GeneralPlaced, placeGeneral);
  zone.onTeaching(Stage::SecondOrder, [](Session& s) { order(s.lord, {core::kTeachingWeapon}); });
  zone.onTeaching(Stage::WeaponEquipped, [](Session& s) {
    s.lord.army.seats.front().equipment.front() = s.lord.army.add(core::kTeachingWeapon).id;
  });
  zone.onTeaching(Stage::ThirdOrder, [](Session& s) {
    order(s.lord, {item::kRations, core::kTeachingHarvest});
    s.lord.give({item::kLargeGeneralExp});  // The next scene feeds it to the general.
  });
  zone.onTeaching(Stage::BattleWon, [](Session& s) {
    attack(s.lord, 5);
    ++s.lord.attacks.wins;
    s.lord.giveAll(std::array<Reward, 3>{{{item::kRations, 2500}, {item::kMerit, 500}, {item::kGoldBar}}});
  });
  zone.onTeaching(Stage::PostBought, [](Session& s) {
    s.lord.spend({item::kMerit, 300});
    s.lord.army.posts.insert(core::kTeachingPost);
  });
}

}  // namespace practice
