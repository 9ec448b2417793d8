// The world chat: what the zone's lords have said lately, a box to answer in, and a speaker's card.
#pragma once

#include <vector>

#include "engine/input_box.h"
#include "engine/table.h"
#include "screens/common/screen.h"
#include "screens/social/cards/player_card.h"
#include "screens/social/chat/chat_log.h"

namespace screens::social {

class FullScreenTalk : public Screen {
 public:
  FullScreenTalk();

 private:
  struct Entry {
    core::Gb name;
    core::Gb text;

    static Entry received(size_t row);
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  void onShown() override;
  void myUpdate() override;
  void onTap(Point at) override;

  void takeLog();
  void takeLine();
  void initdrag();
  void buildLine(Node& cell, const ChatLog::Line& line);
  void tapLine(const ChatLog::Line& line);
  void SendIsPressed();

  void showd();
  void BtIsPressed();
  void Bt2IsPressed();
  void closeCard();

  ChatLog log_;
  std::vector<Entry> early_;  // pushed before the log arrived
  InputBox& input_;
  Ref<Table> table_;
  Ref<PlayerCard> card_;
  bool card_wanted_ = false;  // from its request until it is closed
};

}  // namespace screens::social
