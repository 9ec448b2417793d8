// The army: ten generals in two camps, their deputies, their equipment and their posts.
#pragma once

#include "screens/army/formation/board.h"
#include "screens/army/formation/posts_panel.h"
#include "screens/common/guide.h"
#include "screens/common/info_card.h"
#include "screens/common/lord_header.h"
#include "screens/common/picker/picker.h"

namespace screens::army {

class ArmyView : public Screen {
 public:
  ArmyView();

 private:
  static constexpr int kPanelZ = 29;
  static constexpr int kCardZ = 40;

  // What the backpack lists, from the request for it until it closes.
  struct Pack {
    core::Kind kind;
    int tab;
  };
  static constexpr Pack kFirstGenerals{core::Kind::General, 0};

  // army_view.cpp: the formation, and what the replies do.
  void onShown() override;
  void onExit() override;
  void myUpdate() override;
  void onRelease(const Touch& touch) override;
  void onTap(Point at) override;
  void onBackKey() override;

  void takeFormation();
  void takePlacement();
  void takeUnequipping();
  void takeEquipping();
  void takeConferring();
  void readSeat();
  void redraw(Board::Build build = Board::Build::Redraw);
  bool panelOpen() const { return card_ || postmenu_ || pack_; }
  void guardBoard();

  void tapFormation(Point at);
  void tapCamp(formation::Camp camp);
  void tapSlot(int column);
  void tapDeputy(int deputy);
  void tapEquipment(int equipslot);
  void select(int slot, std::optional<int> deputy = {});
  void askForSelected();
  void remedyPressed(Remedy remedy);
  void MakeTaskPressed();
  void UpHeroPressed(int32_t id);

  // cards.cpp: the cards and the posts, of what is seated or of a row of the backpack.
  void showhero();
  void showequip();
  void showjob();
  template <class Card, class Facts>
  Card& openCard(const Facts& facts);
  void tapSkillTab(Point at);
  void GivePosPressed();
  void UseHeroPressed();
  void UnUsePressed();
  void ClosePressed();
  void closeCard();

  // backpack.cpp
  Pack equipmentPack() const;
  void showuseeq();
  void askForList(Pack pack);
  void showdrag(Pack pack);
  bool tabTapped(int tab);
  void rowTapped(int row, Point at);
  void placeGeneral(int row);
  void placeEquipment(int row);
  void leaveBackpack();
  void closeBackpack();

  // teaching.cpp
  void beginLesson();
  void tapLesson(Point at);
  void playLesson(int step);
  void offerOnly(Pack pack, int32_t id);
  void pretend(state::Flag& reply);
  void endLesson();

  Selection selection_;
  int equipslot_ = 0;
  std::optional<Pack> pack_;
  // The backpack's row that a card is about, from its tap until that closes.
  std::optional<int> picked_;

  ResourceBar& resources_;
  Guide& guide_;
  Ref<Board> board_;  // from the first reply on
  Ref<Picker> picker_;
  Ref<PostsPanel> postmenu_;
  // The card that is open, and the same node if it is a general's.
  Ref<InfoCard> card_;
  Ref<GeneralCard> heromenu_;
  GeneralFacts card_general_;
};

}  // namespace screens::army
