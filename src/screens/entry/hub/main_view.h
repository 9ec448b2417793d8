// The main hub: the lord's counters over his city, from which every feature is opened.
#pragma once

#include "screens/common/guide.h"
#include "screens/common/lord_header.h"
#include "screens/common/panel.h"
#include "screens/common/screen.h"
#include "screens/entry/hub/boss_icon.h"
#include "screens/entry/hub/city_map.h"
#include "screens/entry/hub/info_panel.h"

namespace screens::entry {

class MainView : public Screen {
 public:
  MainView();

  void onEnter() override;

 private:
  // What is shown.
  void build();
  void addIcons();
  void showChatLine();
  void closePanel();
  template <class T, class... Arguments>
  T& openPanel(int z, Arguments&... arguments) {
    closePanel();
    T& panel = open<T>(z, *this, arguments...);
    panel_ = panel;
    return panel;
  }

  // What each reply does.
  void myUpdate() override;
  void onSummary();
  void initinfo();
  void onTreasureBox();
  void onTerritories();
  void onGiftCode();
  void showblackshop();
  void shownewplayer();
  void showlevelbag();
  void countBossDown();
  void refill();

  // What each touch does.
  void onRelease(const Touch& touch) override;
  void onTap(Point at) override;
  void onBackKey() override;
  void swipe(const Touch& touch);
  bool tapIcon(Point at);
  void tapPackIcon();
  void tapButtonRow(Point at);
  void enter(const Building& building);
  void MarketIsPressed();
  void OutIsPressed();

  // The teaching.
  void showLesson();
  void tapLesson(Point at);

  bool idle() const { return !busy() && !panel_; }

  ResourceBar& resources_ = add<ResourceBar>({0, 0, 2});
  LordHeader& header_ = add<LordHeader>({0, 0, 2});
  BossIcon& boss_icon_ = add<BossIcon>({50, 514, 3});
  Guide& guide_ = add<Guide>(Guide::kUsualPlace);
  Ref<CityMap> maptable;  // from the first summary on
  Ref<Armature> pack_icon_;
  Ref<Armature> boxanim;
  Ref<Node> chat_line_;
  Ref<InfoPanel> infomenu;
  Ref<Panel> panel_;  // the one that is open
  Point travel_;      // of the last touch, from press to release
};

}  // namespace screens::entry
