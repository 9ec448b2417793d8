// The boss's panel, in one of three states: closed, counting down with the last ranking, or running.
#pragma once

#include "screens/common/panel.h"

namespace screens::events {

// Any other `boss_time` is the seconds until he comes.
constexpr int kBossClosed = -1;
constexpr int kBossRunning = 0;

class BossLobby : public Panel {
 public:
  static constexpr Point kStartButton{135, -273};

  BossLobby(Callback on_start, Callback on_exchange);

  void refresh();
  // Each does nothing in a state that does not show it.
  void showHitPoints(int left);
  void showCountdown(int seconds);

 private:
  void addClosed();
  void addCountdown();
  void addRunning();
  void addRanking(std::string_view title, std::string_view own_line);

  Button& start_;
  Node& state_ = add({0, 0, 1});
  Ref<Node> hit_points_;
  Ref<Label> countdown_;
};

}  // namespace screens::events
