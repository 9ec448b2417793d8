// The message box: battle reports, proposals of brotherhood, private messages and the system's notices.
#pragma once

#include "core/protocol/requests/social.h"
#include "engine/table.h"
#include "screens/common/lord_header.h"
#include "screens/common/screen.h"
#include "screens/social/news/messages.h"

namespace screens::social {

class NewsView : public Screen {
 public:
  NewsView();

 private:
  void onShown() override;
  void myUpdate() override;
  void onTap(Point at) override;

  void initvariable();
  void initdrag();
  void reloadList();
  void tapTab(MessageTab tab);
  void tapMessage(int message);

  void showmenu_add();
  void showmenu_talk();
  void counterAttack();
  void answerProposal(request::AnswerProposal::Answer answer);
  void XIsPressed();
  // Takes the place of any other popup. The tables take touches only while there is none.
  void setPopup(Ref<Node> popup);

  ResourceBar& resources_ = add<ResourceBar>({0, 0, 2});
  LordHeader& header_ = add<LordHeader>({0, 0, 2});
  Ref<Table> tabs_;
  Ref<Table> list_;
  Ref<Node> popup_;
  MessageTab tab_ = MessageTab::All;
  std::vector<int> rows_;  // the messages under that tab
  int selected_ = 0;
};

}  // namespace screens::social
