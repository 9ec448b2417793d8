// Which toast is showing and how strongly. Toasts take turns, but a backlog must not lag behind the game.
#pragma once

#include <deque>
#include <string>

namespace host {

class ToastQueue {
 public:
  // A text that repeats the last one queued only keeps that one up for longer.
  void push(std::string text);
  void advance(float seconds);

  bool empty() const { return texts_.empty(); }
  // The toast that is showing; there must be one.
  const std::string& text() const { return texts_.front(); }
  // From 0 to 1, as it fades in and out.
  float strength() const { return strength_; }

 private:
  float holdTime() const;

  std::deque<std::string> texts_;
  float age_ = 0;
  float strength_ = 0;
};

}  // namespace host
