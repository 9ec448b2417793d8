// The zone's rankings. A row opens that lord's card, and the card his army.
#pragma once

#include "engine/table.h"
#include "screens/common/screen.h"
#include "screens/social/cards/army_card.h"
#include "screens/social/cards/player_card.h"
#include "screens/social/rankings/ranking_rows.h"

namespace screens::social {

class RankView : public Screen {
 public:
  RankView();

 private:
  // A card's mode begins with its request.
  enum class Mode { List, Player, Army };

  void onShown() override;
  void myUpdate() override;
  void onTap(Point at) override;

  void showRanking();
  void initvariable();
  void tapTab(RankingType type);
  void tapRow(int row);
  void setMode(Mode mode);

  void showd();
  void BtIsPressed();
  void XIsPressed();
  void showArmy();

  Mode mode_ = Mode::List;
  RankingType type_ = rankingTypes().front();
  int row_ = 0;  // of the card
  Node& footer_ = add({0, 0, 5});
  Ref<Table> tabs_;
  Ref<Table> list_;
  Ref<PlayerCard> card_;
  Ref<ArmyCard> army_;
};

}  // namespace screens::social
