/*
 * Sorts, removes and draws the messages kept in the parallel `news_` lists of the game state. The
 * functions pass a message around as its index, and its kind decides the tab, the pictures and
 * whether it can be tapped. Removing one shifts the later ones down, so indices gathered earlier
 * must be fetched anew.
 */
#include "screens/social/news/messages.h"

#include "core/state/lord.h"
#include "core/state/social.h"

namespace screens::social {
namespace {

// Lit, and at rest.
constexpr std::string_view kTabPictures[kMessageTabs][2] = {
    {"Button/quanlan1.png", "Button/quanlan2.png"},
    {"Button/zhandou1.png", "Button/zhandou2.png"},
    {"Button/sixin1.png", "Button/sixin2.png"},
    {"Button/xitong1.png", "Button/xitong2.png"},
};

// A kind outside the enumeration can get here, since kindOf casts the stored number as it is. It
// falls to All and so shows under that tab alone.
MessageTab tabOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Attacked:
    case MessageKind::Won:
    case MessageKind::Lost:
    case MessageKind::Report: return MessageTab::Battle;
    case MessageKind::Notice:
    case MessageKind::Proposal:
    case MessageKind::Whisper: return MessageTab::Private;
    case MessageKind::System: return MessageTab::System;
  }
  return MessageTab::All;
}

int messageCount() { return core::countIn(state::news_type, state::news); }

constexpr Place corner(int x, int y) { return {x, y, 0, anchor::kBottomLeft}; }

}  // namespace

MessageKind kindOf(int message) { return MessageKind{core::at(state::news_type, message)}; }

// Reports, notices and the system's messages are there to be read and open nothing.
bool canBeHandled(MessageKind kind) {
  using enum MessageKind;
  return kind == Attacked || kind == Won || kind == Lost || kind == Proposal || kind == Whisper;
}

// Gives indices into the lists, in their order, and not the messages themselves.
std::vector<int> messagesUnder(MessageTab tab) {
  std::vector<int> messages;
  for (int i = 0; i < messageCount(); ++i) {
    if (tab == MessageTab::All || tab == tabOf(kindOf(i))) messages.push_back(i);
  }
  return messages;
}

void removeMessage(int message) {
  const int count = messageCount();
  if (message < 0 || message >= count) return;
  // The lists share one index, so they must close up together. With 5 messages, removing 1 moves
  // 2, 3 and 4 to 1, 2 and 3; what is left in the last entry lies beyond the new count.
  const auto closeUp = [=](auto&... lists) {
    (std::shift_left(lists.begin() + message, lists.begin() + count, 1), ...);
  };
  closeUp(state::news_type, state::news_name, state::news_newstime, state::news_news);
  state::news = count - 1;
}

void buildMessageTab(Node& cell, MessageTab tab, bool selected) {
  // The lit picture comes first in the pair, hence 0 for the selected tab.
  cell.addSprite(kTabPictures[static_cast<int>(tab)][selected ? 0 : 1], corner(0, 0));
}

void buildMessageRow(Node& cell, int message) {
  const MessageKind kind = kindOf(message);
  cell.addSprites({{"Background/task_b.png", corner(0, 0)}, {"Thing/tou41226.png", corner(0, 6)}});
  cell.addLabel(core::timetext(state::news_newstime[message]) + "前", {.size = 18}, corner(30, 9));
  if (kind == MessageKind::Won) cell.addSprite("Thing/new_win.png", corner(0, 60));
  if (kind == MessageKind::Lost) cell.addSprite("Thing/new_lose.png", corner(0, 60));
  if (canBeHandled(kind)) cell.addLabel("点击处理", {.size = 18}, corner(245, 9));
  cell.addLabel(a2u(state::news_news[message]), {.size = 18, .align = Align::Left, .width = 360},
                {25, 95, 0, anchor::kTopLeft});
}

}  // namespace screens::social
