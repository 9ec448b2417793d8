/*
 * Shows the end of an attack in one of two forms, victory or defeat, chosen by attackWon(). The
 * outcome and the loot are both read from the shared `figq_` values while the panel is built, so
 * these must be filled in first. The gains and the loss come from the caller as finished numbers,
 * and each button hands its press to a callback in Actions.
 */
#include "screens/conquest/fight/result_panel.h"

#include "core/rules/units.h"
#include "core/state/conquest.h"
#include "core/tables/good.h"
#include "screens/common/captive_cell.h"

namespace screens::conquest {
namespace {

constexpr int kDefeated = -1;

std::string nameWithElement(const core::Good& good) {
  return fmt::format("{}({})", good.name(), core::elementName(good.element()));
}

}  // namespace

// figq_equip_id carries two things at once: -1 means a defeat, a positive id is the loot, and 0 is
// a victory without loot.
bool attackWon() { return state::figq_equip_id != kDefeated; }

ResultPanel::ResultPanel(const Target& target, const Gains& gains, int lossfood, const Actions& actions)
    : Panel({.priority = kMenuPriority - 1}) {
  if (attackWon()) {
    showVictory(target, gains);
    // Only a victory gets the middle button. Both pictures share one callback, so the handler has
    // to tell a revolt from a capture itself.
    add<CaptionedButton>({0, -81}, face::kWide, target.is_master ? "Button/fankang.png" : "Button/fulu.png",
                         actions.capture, CaptionedButton::kWellRaised);
  } else {
    showDefeat(target, gains, lossfood);
  }
  // The cross turns grey after a defeat but closes the panel either way.
  addOutcomeCross(*this, attackWon(), {195, 199}, actions.close);
  add<CaptionedButton>({-142.5, -81}, face::kWide, "Button/zaifa.png", actions.again,
                       CaptionedButton::kWellRaised);
  add<CaptionedButton>({142.5, -81}, Face{"Button/bt_purple1.png", face::kWide.pressed},
                       "Button/xinxichakan.png", actions.report, CaptionedButton::kWellRaised);
}

void ResultPanel::showDefeat(const Target& target, const Gains& gains, int lossfood) {
  addSprites({{"Background/dialogbox440352h.png", {0, 50}},
              {"Title/shibai.png", {0, 216}},
              {"Thing/bag_tou.png", {0, 115}},
              {"Thing/thing_exp2.png", {-141, 115}},
              {"Thing/thing_food2.png", {-31, 115}},
              {"Thing/kulianl.png", {-140, 20}}});
  addVersus(*this, target, 150, "Thing/thing_vsl.png");
  addSigned(*this, '+', gains.defeat_experience, {-75, 113}, anchor::kCentre);
  // Printed as it comes, without the division that PreviewCard makes for a worn-out target.
  addSigned(*this, '-', lossfood, {26, 113}, anchor::kCentre);
  addLabel("我军虽已尽全力,但仍不敌对手\n征伐失败!", kMessage, {60, 20});
}

void ResultPanel::showVictory(const Target& target, const Gains& gains) {
  addSprites({{"Background/dialogbox440352.png", {0, 50}},
              {"Title/chenggong.png", {0, 216}},
              {"Thing/zf_bantour.png", {0, 115}},
              {"Thing/thing_exp.png", {-141, 115}},
              {"Thing/thing_food.png", {-31, 115}},
              {"Thing/thing_exploit.png", {84, 115}}});
  addVersus(*this, target, 150);
  addSigned(*this, '+', gains.win_experience, {-75, 113}, anchor::kCentre);
  addSigned(*this, '+', target.rations, {26, 113}, anchor::kCentre);
  addSigned(*this, '+', gains.win_merit, {138, 113}, anchor::kCentre);
  // The loot takes the place of the soldier and the message below, hence the early return.
  if (state::figq_equip_id > 0) return showLoot();
  addSprite("Thing/kulianb.png", {-140, 20});
  addLabel("主公,我军虽胜,却未能缴获任何战利品!", {.size = 17, .color = kBlack, .fit = 296}, {60, 20});
}

// Needs a positive figq_equip_id, which showVictory() checks before the call.
void ResultPanel::showLoot() {
  const core::Good loot(state::figq_equip_id);
  addSprites({{"Title/jiaohuo.png", {-90, 20}},
              {portraitOf(loot.id(), 1), {0, 20}},
              {"Thing/d10230.png", {100, 20}}});
  // Generals and equipment get their element in brackets after the name; other goods show the name
  // alone.
  addLabel(loot.isGeneral() || loot.isEquipment() ? nameWithElement(loot) : loot.name(),
           {.size = 16, .color = kBlack, .fit = 96}, {100, 20});
  // A positive second id means that the army already has the first item and received this one
  // instead, in the number given by figq_equip_numer. The picture and the name above still show
  // the first item, and the line added here explains the exchange.
  if (state::figq_equip_id2 <= 0) return;
  addLabel(fmt::format("我军已配备{},获得{}*{}", nameWithElement(loot),
                       core::Good(state::figq_equip_id2).name(), state::figq_equip_numer),
           {.size = 14, .color = kBlack}, {0, 82});
}

}  // namespace screens::conquest
