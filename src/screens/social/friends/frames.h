// What surrounds the lists: the tabs and totals of captives and brothers, or the search among candidates.
#pragma once

#include "engine/input_box.h"
#include "screens/common/lord_header.h"
#include "screens/common/panel.h"
#include "screens/social/friends/slots.h"

namespace screens::social {

class RelationsFrame : public Menu {
 public:
  explicit RelationsFrame(Callback on_main_button);

  // Each takes the captives or the brothers.
  void lightTab(FriendList list);
  void showTotals(FriendList list);

 private:
  Sprite& captives_tab_ = addSprite("", {81, 612, 1});
  Sprite& brothers_tab_ = addSprite("", {187, 612, 1});
  Sprite& main_caption_ = addSprite("", {390, 612, 1});
  Node& totals_ = add({0, 0, 1});
};

class SearchFrame : public Menu {
 public:
  SearchFrame(Callback on_search, Callback on_refresh);

  LordHeader& header() { return header_; }
  InputBox& namebox() { return namebox_; }

 private:
  LordHeader& header_ = add<LordHeader>();
  InputBox& namebox_;
};

}  // namespace screens::social
