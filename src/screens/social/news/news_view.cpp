/*
 * Shows the message box and lets the lord act on a message. The first reply builds the two tables;
 * after that myUpdate waits for a lord's card or for the outcome of an accepted proposal. A tap on
 * a message stores its index in `selected_` and its sender in `state::savename`, and the popups
 * work from these two. One popup stands at a time, and the tables are closed to touches under it.
 */
#include "screens/social/news/news_view.h"

#include "core/state/handover.h"
#include "core/state/social.h"
#include "screens/social/cards/player_card.h"
#include "screens/social/cards/whisper_box.h"
#include "screens/social/outcome.h"

namespace screens::social {
namespace {

using Answer = request::AnswerProposal::Answer;

constexpr Picture kLayout[] = {
    {"Background/bg_big480718.png", {240, 441}},    {"Background/bg_guangbo.png", {240, 780, 1}},
    {"Background/bg_big474553.png", {240, 358, 1}}, {"Title/xiaoxitongji.png", {240, 602, 1}},
    {"Background/newst1.png", {240, 535, 1}},       {"Button/thing_x.png", {451, 608, 2}},
};
constexpr Zone kCloseCorner{.left = 420, .top = 162, .bottom = 224};
constexpr int kPopupZ = 5;

// Of an accepted proposal, by `isaddfriend`.
constexpr Outcome kOutcomes[] = {
    {sound::kStarUp, "结义成功!"},
    {sound::kError, "你的兄弟已满,添加失败!"},
    {sound::kBadLuck, "对方兄弟已满,添加失败!"},
    {sound::kError, "请求已超时!"},
};

}  // namespace

NewsView::NewsView() : Screen({.touch_priority = kBeforeMenus}) {
  addSprites(kLayout);
  addBottomBar();
}

void NewsView::onShown() {
  // Flags left raised from earlier would be taken for answers to requests not yet made.
  lower(state::NewsView2, state::NewsView3);
  ask(request::Messages{}, state::NewsView1);
}

void NewsView::myUpdate() {
  // `list_` also tells whether the screen is built, so a repeated answer does not add the tables
  // twice.
  if (answered(state::NewsView1) && !list_) {
    initvariable();
    initmarquee();
    initdrag();
  }
  // The popups switch the tables' touches, so they must not open before the tables exist.
  if (!list_) return;
  if (answered(state::NewsView2)) showmenu_add();
  if (answered(state::NewsView3)) tellOutcome(kOutcomes, state::isaddfriend);
}

void NewsView::onTap(Point at) {
  if (kCloseCorner.contains(at)) {
    stopEffects();
    // An open popup must be closed first, and a running request holds the lord here.
    if (!busy() && !popup_) leaveFor(Route::Hub);
  } else if (tapBottomBar(at)) {
    // Busy from here on, so that tabs and messages ignore further taps.
    setBusy(true);
  }
}

void NewsView::initvariable() {
  resources_.refresh();
  header_.refresh();
}

// The tables' functions read `tab_` and `rows_` when they are called, so a change to either needs
// just a reload.
void NewsView::initdrag() {
  tabs_ = addTable(
      *this, {23, 508, 2},
      {.view = {432, 55},
       .cell = {108, 55},
       .flow = Flow::Right,
       .count = [] { return kMessageTabs; },
       .build = [this](Node& cell, int i) { buildMessageTab(cell, MessageTab{i}, MessageTab{i} == tab_); },
       .tapped = [this](int i) { tapTab(MessageTab{i}); }});
  list_ = addTable(*this, {31, 90, 4},
                   {.view = {416, 406},
                    .cell = {416, 112},
                    .count = [this] { return static_cast<int>(rows_.size()); },
                    .build = [this](Node& cell, int row) { buildMessageRow(cell, rows_[row]); },
                    .tapped = [this](int row) { tapMessage(rows_[row]); }});
  reloadList();
}

void NewsView::reloadList() {
  // Must come before the reload, which takes its count and rows from here.
  rows_ = messagesUnder(tab_);
  list_->reload();
  if (rows_.empty()) showtip("暂无消息!");
}

void NewsView::tapTab(MessageTab tab) {
  if (busy()) return;
  play(sound::kCheck);
  tab_ = tab;
  tabs_->reload();
  reloadList();
}

void NewsView::tapMessage(int message) {
  if (busy() || !canBeHandled(kindOf(message))) return;
  play(sound::kClick);
  selected_ = message;
  // Set before either way on, as the whisper box and the lord's card both take the name from here.
  // A whisper opens at once; the others wait for the card's reply.
  state::savename = state::news_name[message];
  if (kindOf(message) == MessageKind::Whisper) return showmenu_talk();
  ask(request::LordCard{.source = request::LordCard::kFromMessages, .name = state::savename},
      state::NewsView2);
}

void NewsView::showmenu_add() {
  constexpr Point kLeft{-110, -103};
  constexpr Point kRight{110, -103};
  auto& card = open<PlayerCard>(kPopupZ, state::savename, [this] { XIsPressed(); });
  setPopup(card);
  const auto addChoice = [&card](Point at, std::string_view caption, Callback choose) {
    card.add<CaptionedButton>(at, face::kDialog, caption, std::move(choose), CaptionedButton::kWellRaised);
  };
  // A proposal offers accept or refuse. The other kinds that come this way are battles, and offer
  // a counter-attack or a whisper.
  if (kindOf(selected_) == MessageKind::Proposal) {
    card.addHeading("主公,你收到一个结义请求", 18, 125);
    addChoice(kLeft, "Button/tongyi.png", [this] { answerProposal(Answer::Accept); });
    addChoice(kRight, "Button/jujue.png", [this] { answerProposal(Answer::Refuse); });
  } else {
    card.addHeading("请确认操作", 18, 125);
    addChoice(kLeft, "Button/fanjidijun.png", [this] { counterAttack(); });
    addChoice(kRight, "Button/shuoqiaoqiaohua.png", [this] {
      play(sound::kClick);
      showmenu_talk();
    });
  }
}

void NewsView::showmenu_talk() {
  setPopup(open<WhisperBox>(kPopupZ, *this, state::savename, whisper::kInMessages, [this] { setPopup({}); }));
}

void NewsView::counterAttack() {
  play(sound::kPage);
  // The name must be stored before the screen changes, since `state` carries it over.
  state::fight_name = state::savename;
  go(Route::Conquest);
}

// An acceptance waits for its reply, because it can still fail, for instance when a list is full.
// A refusal is sent without waiting and confirmed at once.
void NewsView::answerProposal(Answer answer) {
  XIsPressed();
  const request::AnswerProposal request{.name = state::savename, .answer = answer};
  if (answer == Answer::Accept) {
    ask(request, state::NewsView3);
  } else {
    core::send(request);
    showtip("拒绝结义!");
  }
  // The message goes either way, before the outcome of an acceptance is known. The rows must
  // follow at once, as the indices behind it have moved.
  removeMessage(selected_);
  reloadList();
}

void NewsView::XIsPressed() {
  play(sound::kClick);
  setPopup({});
}

// Also closes the popup when given an empty one, which opens the tables to touches again. Both
// tables must exist.
void NewsView::setPopup(Ref<Node> popup) {
  popup_.remove();
  popup_ = std::move(popup);
  tabs_->setTouchable(!popup_);
  list_->setTouchable(!popup_);
}

}  // namespace screens::social
