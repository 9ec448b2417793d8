/*
 * Shows a person's name, level and power above a column of buttons. The caller supplies the
 * captions and actions, so the panel does not look at the relation.
 */
#include "screens/social/friends/operation_panel.h"

namespace screens::social {
namespace {

constexpr Picture kLayout[] = {
    {"Background/caozuodiban.png", {0, 50}}, {"Thing/tou19126.png", {0, 225}},
    {"Thing/tou19126.png", {0, 195}},        {"Thing/tou19126.png", {0, 165}},
    {"Thing/thing_lv.png", {-60, 195}},      {"Thing/thing_power.png", {-60, 165}},
    {"Title/caozuo.png", {0, 270}},
};
constexpr float kButtonPitch = 68;

}  // namespace

OperationPanel::OperationPanel(const Person& person, const std::array<Operation, 4>& operations,
                               const Callback& close)
    : Panel({.priority = kMenuPriority - 1}) {
  addSprites(kLayout);
  addLabel(a2u(person.name), {.size = 18}, {0, 227});
  addAtlas(person.level, font::kCounter, {-20, 187});
  addAtlas(person.power, font::kPower, {-20, 157});

  // The four operations stand at 113, 45, -23 and -91, and the back button takes the next step,
  // -159. Another operation would push it further down.
  float y = 113;
  for (const Operation& operation : operations) {
    addDialogButton(*this, operation.caption, {0, y}, operation.perform);
    y -= kButtonPitch;
  }
  addDialogButton(*this, "Button/fanhui2.png", {0, y}, close);
  addCloseButton(*this, {85, 277}, close);
}

}  // namespace screens::social
