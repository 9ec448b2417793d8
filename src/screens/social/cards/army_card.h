// Another lord's army, to look through: both camps, the deputies of one seat, and one general in full.
// Opening it asks for his first general. It shows nothing until that has arrived, and removes itself when it
// is closed or there is nobody to show.
//
//   army_ = open<ArmyCard>(5, *this, ArmyCardOptions{.name = name, .has_defence_camp = true});
//   if (answered(state::FriendView5) && army_) army_->takeReply();   // in the tick
//   if (army_) army_->onScreenTap(at);                               // in the tap handler
#pragma once

#include <optional>

#include "screens/common/formation.h"
#include "screens/common/panel.h"
#include "screens/common/screen.h"

namespace screens::social {

struct ArmyCardOptions {
  core::Name name;
  bool has_defence_camp = false;
  std::string_view changed_tip = "对方已经更改了军队配置,请点击主将查看!";
  Callback closed;  // after its close button
};

class ArmyCard : public Panel {
 public:
  ArmyCard(Screen& screen, ArmyCardOptions options);

  // False when nobody stands in the place that was asked for. The card then keeps what it shows.
  bool takeReply();
  void onScreenTap(Point at) override;

 private:
  using Camp = formation::Camp;

  void initchakan();
  void addSummary();
  void addSeats();
  void addGeneral();

  void tapCamp(Camp camp);
  void tapSeat(int seat);
  void tapDeputy(int deputy);
  void askForSelected();
  void XIsPressed();

  Screen& screen_;
  ArmyCardOptions options_;
  Node& page_;  // its children are placed as on the screen
  Ref<formation::CampTab> camp_tab_;
  Camp camp_ = Camp::Attack;
  std::optional<int> deputy_;  // none while the seat's main general is shown
  // They follow from the main general, so they are kept while a deputy is shown.
  std::array<bool, 3> open_deputies_{};
};

}  // namespace screens::social
