// The world boss: the countdown to his coming, the fight against him, and the exchange of the merit it pays.
#pragma once

#include "screens/common/lord_header.h"
#include "screens/common/screen.h"
#include "screens/events/boss/boss_fight.h"
#include "screens/events/boss/boss_lobby.h"
#include "screens/events/boss/merit_exchange.h"

namespace screens::events {

class BossView : public Screen {
 public:
  BossView();

  void onShown() override;

 private:
  enum class Mode { Lobby, Exchange, Fight, Result };

  // What is shown.
  void startgame();
  void showmenuget();
  void showresult();

  // What each reply does.
  void myUpdate() override;
  void reloadLobby();
  void showmainmenu();
  void countDown();
  void pollHitPoints();
  void onStartAnswer();
  void onHitPoints();
  void onEventOver();
  void onOffers();

  // What each touch does.
  void StartIsPressed();
  void DuiIsPressed();
  void CancelIsPressed();
  void closeExchange();
  void onTap(Point at) override;
  void onBackKey() override;

  bool idle() const { return bossmode_ == Mode::Lobby && !busy(); }

  Mode bossmode_ = Mode::Lobby;
  bool awaits_lobby_ = false;  // the lobby also comes unawaited, and must then leave the screen busy
  bool cardbuilt_ = false;     // the exchange has shown a card during this visit
  ResourceBar& resources_ = add<ResourceBar>({0, 0, 2});
  Ref<BossLobby> lobby_;  // from the first reply on
  Ref<Sprite> flash_;     // over the start button, just before a fight
  Ref<BossFight> fight_;
  Ref<Panel> result_;
  Ref<MeritExchange> exchange_;
};

}  // namespace screens::events
