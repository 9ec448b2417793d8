/*
 * Plays a Match on the Field and shows what each tick of it reports. Field calls tick() while the
 * game runs; the Match moves the ball and counts the troops, and the Tick it returns says which
 * pictures, sounds and gauges have to change. The armies come from state, and their remaining
 * troops are written back there as they change. Speed changes end here too, when the effect that
 * shows them calls back.
 */
#include "screens/events/duel/duel.h"

#include "core/build_settings.h"
#include "core/state/events.h"
#include "core/state/lord.h"
#include "engine/director.h"

namespace screens::events {
namespace {

constexpr Sound kWarning{"music/music_ogg/sharp_jingjigaochao.ogg"};

// A bar slides out towards its own edge of the screen.
struct GaugeLayout {
  Point bar;
  float travel;
  Point number;
};

constexpr BySide<GaugeLayout> kGauges{{{117, 744}, -190, {105, 735}}, {{363, 744}, 190, {350, 735}}};

struct Effect {
  std::string_view armature;
  BySide<std::string_view> movement;  // by the owner
  Sound sound;
};

// In the order of the kinds.
constexpr std::array<Effect, PowerUp::kKinds> kPickupEffects{{
    {"binglizengjia", {"2", "1"}, sound::kStarUp},
    {"zhadancaishi", {"1", "3"}, sound::kBomb},
    {"jiasujiansu", {"1", "2"}, sound::kStarUp},
    {"jiasujiansu", {"4", "3"}, sound::kStarUp},
    {"jiasujiansu", {"8", "7"}, sound::kStarUp},
    {"jiasujiansu", {"6", "5"}, sound::kStarUp},
    {"zhadancaishi", {"4", "2"}, sound::kBomb},
}};

// The figures in state carry this addend. It is taken off on the way in and put back by
// showTroops(): with an addend of 7, a stored 107 is played as 100.
int sportsmask() { return core::buildSettings().arenaAddend; }

Combatant unmasked(int attack, int defence, int troops) {
  const auto real = [](int value) { return core::saturatingSub(value, sportsmask()); };
  return {real(attack), real(defence), real(troops)};
}

BySide<Combatant> storedSides() {
  using namespace state;
  return {unmasked(sports_self_att, sports_self_def, sports_self_troops),
          unmasked(sports_enemy_att, sports_enemy_def, sports_enemy_troops)};
}

}  // namespace

// match_ refers to the pitch of the base class, and addGauge() asks match_ for the troops, so
// match_ has to stay declared before gauges_.
Duel::Duel(std::string_view enemy_name, std::function<void(bool won)> on_end)
    : Field("Background/zhandou.png", teamOf(state::sports_enemy_hero)),
      match_(pitch_, storedSides(), director().random()),
      on_end_(std::move(on_end)),
      gauges_{addGauge(Side::Self), addGauge(Side::Enemy)} {
  constexpr TextStyle kName{.size = 18, .color = kBlack};
  addLabel(a2u(state::name), kName, {55, 767, kMarks, anchor::kBottomLeft});
  addLabel(enemy_name, kName, {425, 767, kMarks, anchor::kBottomRight});
}

Duel::Gauge Duel::addGauge(Side side) {
  const GaugeLayout& layout = kGauges[side];
  // The empty bar is added first, so that the full one lies over it in the same layer and uncovers
  // it while sliding away.
  addSprite("Thing/blood_empty.png", {layout.bar, kBars});
  return {addSprite("Thing/blood_full.png", {layout.bar, kBars}),
          addAtlas(match_.troops(side), font::kPower, {layout.number, kMarks})};
}

void Duel::tick() {
  const Tick tick = match_.tick();
  showClock(match_.clock());
  if (tick.warning) play(kWarning);
  if (tick.winner) {
    // Ends the ticks before the callback is told, so it is called once. The Tick that names a
    // winner has no flight to show, hence the return.
    finish();
    return on_end_(tick.winner == Side::Self);
  }
  showFlight(tick.flight);
  if (tick.placed) showPowerUp(*tick.placed);
  if (tick.taken) showPickup(*tick.taken);
  // Troops change only through a hit or a pickup, and either can alter both sides' share of the
  // picture.
  if (tick.flight.goal || tick.taken) {
    showTroops(Side::Self);
    showTroops(Side::Enemy);
  }
}

void Duel::showTroops(Side side) {
  (side == Side::Self ? state::sports_self_troops : state::sports_enemy_troops) =
      core::saturatingAdd(match_.troops(side), sportsmask());
  gauges_[side].number.setNumber(match_.troops(side));
  // With half the troops lost, the own bar stands at 117 - 190 * 0.5 = 22 and the enemy's at 363 +
  // 95 = 458. Reinforcements slide it back.
  gauges_[side].bar.setX(kGauges[side].bar.x + kGauges[side].travel * match_.shareLost(side));
}

void Duel::showPowerUp(const PowerUp& power_up) {
  power_up_ = add({power_up.at, kMarks});
  // The movements are numbered from 1 and the kinds from 0.
  power_up_->addArmature("jingjitubiao", std::to_string(static_cast<int>(power_up.kind) + 1), {});
  power_up_->addArmature("xiaoguochuxian", "1", {});
}

void Duel::showPickup(const Tick::Pickup& pickup) {
  power_up_.remove();
  addArmature("shiquhou", "1", {pickup.what.at, kMarks}).removeWhenDone();

  const Effect& effect = kPickupEffects[static_cast<int>(pickup.what.kind)];
  play(effect.sound);
  // Those that change the play stay under the ball, so as not to hide it.
  Armature& armature =
      addArmature(effect.armature, "", {kScreenCentre, effect.armature == "jiasujiansu" ? kMarks : kEffects});
  armature.removeWhenDone();
  // A changed speed lasts until this callback. Match places no new power-up before that, so two
  // such effects cannot overlap.
  armature.play(effect.movement[pickup.owner], [this, lasting = match_.speedsChanged()] {
    if (lasting) match_.restoreSpeeds();
  });
}

}  // namespace screens::events
