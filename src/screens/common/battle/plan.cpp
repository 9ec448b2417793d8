/*
 * Turns a battle whose outcome is known into a Plan: who stands where, which turns follow each
 * other and what each blow takes. planRecorded hands the server's record to a Replay, which keeps
 * a running count of troops so that a final blow can take whatever the earlier shares left.
 * planStaged has just the outcome to go by and draws the rest at random.
 */
#include "screens/common/battle/plan.h"

#include <numeric>
#include <span>

#include "core/checked.h"
#include "core/tables/good.h"

namespace screens::battle {
namespace {

using Generals = std::span<const int, kColumns>;

constexpr int kLastColumn = kColumns - 1;

constexpr std::array<std::string_view, 8> kid{
    "Handbook/Big/bandit1.png", "Handbook/Big/bandit2.png", "Handbook/Big/bandit3.png",
    "Handbook/Big/bandit4.png", "Handbook/Big/bandit5.png", "Handbook/Big/bandit6.png",
    "Handbook/Big/bandit7.png", "Handbook/Big/bandit8.png",
};

Generals attackCamp(const std::array<int, kPlaces>& army) { return std::span(army).first<kColumns>(); }
Generals defenceCamp(const std::array<int, kPlaces>& army) { return std::span(army).last<kColumns>(); }
int64_t sum(std::span<const int> values) { return std::accumulate(values.begin(), values.end(), int64_t{0}); }

// Never gives an empty string, which would take the place off the stage: an id that is no general,
// or a picture name not ending in .png, gets the empty frame.
std::string portraitOf(int general) {
  const core::Good good(general);
  std::string picture = good.isGeneral() ? good.largePicture() : "";
  return picture.ends_with(".png") ? picture : std::string(kNoGeneral);
}

int shareOf(int loss, std::span<const int> powers, int column) {
  return core::toInt(static_cast<float>(loss) * core::ratio(powers[column], sum(powers)));
}

// Numbers from 0 to 33 are skills; -1 or 34 gives the plain move instead.
Turn turnOf(int place, int skill, Turn::Move otherwise) {
  if (skill < 0 || skill >= kSkills) return {.place = place, .move = otherwise};
  return {.place = place, .move = Turn::Move::Skill, .skill = skill};
}

// Where both armies have a defence camp, each attack camp in turn meets the other side's defenders.
// Otherwise the attack camps meet each other.
class Replay {
 public:
  explicit Replay(const Record& record) : record_(record), troops_(record.troops) {
    plan_.troops = record.troops;
    plan_.won = record.troops_left[kOwn] > record.troops_left[kEnemy];
    const Side winner = plan_.won ? kOwn : kEnemy;
    // A winner who lost less than a tenth routs the other side. The division drops the remainder:
    // with 1009 troops the limit is 100, so a loss of 99 is a rout and 100 is not.
    if (loss(winner) < record.troops[winner] / 10) quickwin_ = winner;
    plan_.ending = quickwin_                       ? Ending::Rout
                   : record.troops_left[kOwn] != 0 ? Ending::Victory
                                                   : Ending::Defeat;
  }

  Plan plan() && {
    if (sum(defenceCamp(army(kOwn))) == 0 || sum(defenceCamp(army(kEnemy))) == 0) {
      plan_.lineup = lineup(std::nullopt);
      for (int column = 0; column < kColumns; ++column) {
        if (!strike(kOwn, column) || !strike(kEnemy, column)) break;
      }
    } else {
      plan_.lineup = lineup(kEnemy);
      if (assault(kOwn)) {
        // Hangs on the last turn of the first assault, so the camps change places before the enemy
        // attacks. If the lord routs, there is no second half.
        plan_.turns.back().relief = lineup(kOwn);
        assault(kEnemy);
      }
    }
    return std::move(plan_);
  }

 private:
  const std::array<int, kPlaces>& army(Side side) const {
    return side == kOwn ? record_.own_generals : record_.enemy_generals;
  }
  int loss(Side side) const { return core::saturatingSub(record_.troops[side], record_.troops_left[side]); }

  Lineup lineup(std::optional<Side> defenders) const {
    Lineup portraits;
    for (int place = 0; place < kPlaces; ++place) {
      const bool defends = sideOf(place) == defenders;
      const int general = (defends ? defenceCamp : attackCamp)(army(sideOf(place)))[place % kColumns];
      // A missing attacker still gets an empty frame, while a missing defender leaves his place
      // off the stage.
      if (!defends || general > 0) portraits[place] = portraitOf(general);
    }
    return portraits;
  }

  // These two give false when a rout has ended the battle.
  bool assault(Side attackers) {
    const Side defenders = opposite(attackers);
    for (int column = 0; column < kColumns; ++column) {
      if (!strike(attackers, column)) return false;
      if (defenceCamp(army(defenders))[column] <= 0) continue;
      // The defence camp is the second five of a side's ten: the enemy's column 2 reads index 17,
      // though his place on the stage is 7.
      const int skill = record_.skills[defenders * kPlaces + kColumns + column];
      plan_.turns.push_back(turnOf(defenders * kColumns + column, skill, Turn::Move::Guard));
    }
    return true;
  }

  bool strike(Side side, int column) {
    const Side struck = opposite(side);
    const bool routs = quickwin_ == side;
    // The last column, or a routing blow, takes all that remains above the recorded figure, so
    // rounding in the earlier shares leaves nothing over. Other columns take a share of the whole
    // loss, not of the running count.
    const int damage =
        routs || column == kLastColumn
            ? core::saturatingSub(troops_[struck], record_.troops_left[struck])
            : shareOf(loss(struck), std::span(record_.power).subspan(side * kPlaces, kColumns), column);
    troops_[struck] = core::saturatingSub(troops_[struck], damage);
    plan_.turns.push_back(
        turnOf(side * kColumns + column, record_.skills[side * kPlaces + column], Turn::Move::Attack));
    plan_.turns.back().damage = damage;
    return !routs;
  }

  const Record& record_;
  std::array<int, 2> troops_;
  std::optional<Side> quickwin_;
  Plan plan_;
};

// Five of these never add up to the whole.
int glancingBlow(int troops, engine::Random& random) {
  // Out of 1000 troops one blow takes at most 196, and five at most 980.
  return core::toInt(static_cast<float>(troops) * random.between(0, 1) / 5.1F);
}

}  // namespace

Plan planRecorded(const Record& record) { return Replay(record).plan(); }

Plan planStaged(const Skirmish& skirmish, engine::Random& random) {
  constexpr int kPlainAttacks = 22;  // against one chance for each skill
  constexpr int kLeaderPlace = kColumns + 1;

  // Beaten bandits number one to eight tenths of the lord's troops, victorious ones eleven to
  // fifteen. A draw of 3 against 1000 troops gives 300.
  const int tenths = skirmish.won ? 1 + random.below(8) : 11 + random.below(5);
  const int bandits = core::saturate(int64_t{tenths} * skirmish.troops / 10);
  Plan plan{.kind = Plan::Kind::Staged,
            .troops = {skirmish.troops, bandits},
            .ending = skirmish.won ? Ending::Victory : Ending::Defeat,
            .won = skirmish.won};

  int bandits_left = bandits;
  for (int column = 0; column < kColumns; ++column) {
    plan.lineup[column] = portraitOf(skirmish.own_generals[column]);
    plan.lineup[kColumns + column] = kid[random.below(kid.size())];

    // The draw runs from -22 to 33, so 22 chances in 56 fall below zero and become a plain attack.
    Turn theirs =
        turnOf(kColumns + column, random.below(kPlainAttacks + kSkills) - kPlainAttacks, Turn::Move::Attack);
    theirs.damage = skirmish.won ? glancingBlow(skirmish.troops, random)
                                 : core::toInt(static_cast<float>(skirmish.troops) * 0.2F);
    plan.turns.push_back(theirs);

    // On a victory the last blow takes every bandit left; on a defeat the glancing blows can't
    // finish them.
    const int damage = !skirmish.won           ? glancingBlow(bandits, random)
                       : column == kLastColumn ? bandits_left
                                               : shareOf(bandits, skirmish.power, column);
    bandits_left = core::saturatingSub(bandits_left, damage);
    plan.turns.push_back({.place = column, .damage = damage});
  }
  // Has to follow the loop, which puts a random bandit at each enemy place; the leader replaces
  // the one facing place 1.
  if (!skirmish.leader.empty()) plan.lineup[kLeaderPlace] = skirmish.leader;
  return plan;
}

}  // namespace screens::battle
