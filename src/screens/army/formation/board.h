// All that lies under the army screen's panels: the two rows, and the selected general with his equipment or
// else what the lord can do about an empty place.
#pragma once

#include "core/tables/good.h"
#include "screens/army/formation/selection.h"
#include "screens/common/facts.h"
#include "screens/common/panel.h"

namespace screens::army {

// What the button under an empty place leads to.
enum class Remedy { PlaceGeneral, DoTasks, RaiseMainGeneral };

// The stars of what is worn in that equipment slot.
int& equipmentStars(int equipslot);

// Drawn from the game state; when that changes, remove it and add it again, or redraw the part that an
// answer is about. Its "touches off" is the button's.
class Board : public Menu {
 public:
  // The first build masks only the defence camp: an empty attack slot shows a placeholder general, and
  // empty equipment slots, until the next redraw.
  enum class Build { First, Redraw };
  static constexpr int32_t kPlaceholderGeneral = 22320211;
  static constexpr int kPlaceholderPost = 1701;

  Board(const Selection& selection, Build build, std::function<void(Remedy)> remedy_pressed);

  void lightCamp(formation::Camp camp) { camp_tab_->light(camp); }

  // Over an empty place, the details lie under its notice, and these change nothing that can be seen.
  void redrawEquipment(int equipslot);
  // The combat value and the count of skills.
  void redrawFigures();
  // The lord's troops, and the general's troops, post and combat value.
  void redrawPost();

 private:
  void addRows(const Selection& selection);
  void addMainGeneral(const core::Good& general);
  void addDetails(int32_t general);
  void addVacancy(const Selection& selection, std::function<void(Remedy)> remedy_pressed);

  Ref<formation::CampTab> camp_tab_;
  Ref<AtlasLabel> troops_;
  int32_t shown_ = 0;  // the general whose details are shown, if any
  Ref<UnitSheet> sheet_;
  std::array<Ref<Node>, formation::kEquipmentSlots> equipment_;
};

}  // namespace screens::army
