// The friends screen: the lord's captives, his sworn brothers, and the lords who might become brothers.
#pragma once

#include "engine/table.h"
#include "screens/common/guide.h"
#include "screens/common/screen.h"
#include "screens/social/cards/army_card.h"
#include "screens/social/friends/frames.h"
#include "screens/social/friends/gift_panel.h"
#include "screens/social/friends/people.h"

namespace screens::social {

class FriendView : public Screen {
 public:
  FriendView();

 private:
  // What lies over the list, or will once its reply has come.
  enum class Over { Nothing, Report, Operations, Parting, Gifts, Army, Whisper };

  void onShown() override;
  void myUpdate() override;
  void onRelease(const Touch& touch) override;
  void onTap(Point at) override;
  void onBackKey() override;
  void leave(Route route);

  // The lists.
  void takeList(FriendList arrived);
  void initvariable();
  void takeReplies();
  void countDown();
  void turnTo(FriendList list);
  void askFor(FriendList list);
  void reloadList();
  void initdrag();
  bool searching() const { return list_ == FriendList::Candidates || list_ == FriendList::Found; }
  bool listIsLive() const;
  void tapSlot(int row);
  void UpIsPressed();
  void UpIsPressed3_1();  // search
  void harvest(int slot);
  void propose(const core::Name& name);

  // The panels (panels.cpp).
  void setPanel(Over over, Ref<Panel> panel = {});
  // A button of a panel: it clicks, and does nothing while the screen is busy.
  Callback button(void (FriendView::*handler)());
  void initreap();
  void showOperations();
  void initqiaoqh();    // whisper
  void UpIsPressed6();  // view the army
  void attackThief();
  void UpIsPressed4();  // propose to a captive
  void UpIsPressed1();  // gifts
  void overtures();
  void UpIsPressed5();    // release or break off
  void UpIsPressed5_1();  // and confirm it
  void XUpIsPressed();

  // The teaching (teaching.cpp).
  void beginLesson();
  void tapLesson(Point at);
  void offerPartner();
  void invitePartner();
  void swearToPartner();
  void selectPartner();
  void offerGoldBar();
  void giveGoldBar();

  ResourceBar& resources_ = add<ResourceBar>({0, 0, 1});
  RelationsFrame& relations_;
  SearchFrame& search_;
  Guide& guide_ = add<Guide>(Guide::kUsualPlace);
  Ref<Table> listtable_;  // null until the first list has arrived
  Ref<Panel> panel_;
  Ref<GiftPanel> gifts_;
  Ref<ArmyCard> army_;  // waits unseen for its first reply, while the operations stay open

  FriendList list_ = FriendList::Captives;
  Over over_ = Over::Nothing;
  Person selected_;
  core::Name sought_;
  float tap_x_ = 0;
  bool out_refresh_ = false;  // a countdown ran out under a panel
};

}  // namespace screens::social
