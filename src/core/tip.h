// Short messages to the player: a toast of the host, or on one channel a picture that fades.
#pragma once

#include <string_view>

#include "core/text/gb.h"

namespace core {

// UTF-8, shown as it is.
void showtip(std::string_view text);

// From a server or a table: converted with placeholders on.
void showtip(const Gb& text);

// While one is held, tips wait, and then show in turn: the teaching's guide holds them while he speaks,
// so that none covers his words.
class TipHold {
 public:
  TipHold();
  ~TipHold();
  TipHold(const TipHold&) = delete;
  TipHold& operator=(const TipHold&) = delete;

  // The tips that wait are not shown: what they said has been said in other words.
  void forgetWaiting();
};

}  // namespace core
