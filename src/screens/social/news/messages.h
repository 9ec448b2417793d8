// The messages in the lord's box: their kinds, the tabs that they fall under, and how a row looks.
#pragma once

#include <vector>

#include "core/protocol/message_kind.h"
#include "screens/common/toolkit.h"

namespace screens::social {

using core::MessageKind;

enum class MessageTab { All, Battle, Private, System };
constexpr int kMessageTabs = 4;

// A message is named by its index in the `news_` lists.
MessageKind kindOf(int message);
bool canBeHandled(MessageKind kind);
std::vector<int> messagesUnder(MessageTab tab);
void removeMessage(int message);

void buildMessageTab(Node& cell, MessageTab tab, bool selected);
void buildMessageRow(Node& cell, int message);

}  // namespace screens::social
