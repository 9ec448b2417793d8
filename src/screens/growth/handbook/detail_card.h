// The card of one entry of the handbook. It shows a general or equipment as they are at level 1.
#pragma once

#include "screens/common/info_card.h"
#include "screens/growth/handbook/shelves.h"

namespace screens::growth {

class DetailCard : public InfoCard {
 public:
  DetailCard(const Shelf& shelf, int index, const core::Entry& entry, const Callback& close);

  // A general's card switches between his skills as main general and as deputy.
  void tap(Point at);

 private:
  void addUnitSheet(Point centre, const core::Entry& entry, const Variants& variants);
  void showSkills(core::Role role);

  core::Good good_;
  Ref<SkillPages> skills_;
};

}  // namespace screens::growth
