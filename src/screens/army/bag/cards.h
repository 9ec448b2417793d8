// The cards of the bag's entries. Each is made for an index into the list in `state::bag_id`, once the
// reply with that entry's details, if it needs one, has arrived.
#pragma once

#include "screens/common/info_card.h"

namespace screens::army {

class BagGeneralCard : public GeneralCard {
 public:
  BagGeneralCard(int index, const Callback& close);

  // Turns to the skills whose tab is under the tap.
  void tapSkillTab(Point at);

 private:
  GeneralFacts general_;
  core::Role skilltab_ = core::Role::Main;
};

class BagEquipmentCard : public EquipmentCard {
 public:
  BagEquipmentCard(int index, const Callback& close);
};

class BagItemCard : public ItemCard {
 public:
  BagItemCard(int index, const Callback& close);
};

}  // namespace screens::army
