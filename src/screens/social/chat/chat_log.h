// The lines of the world chat as they are displayed: a speaker's name, then his text on one line or two.
#pragma once

#include <deque>

#include "core/text/gb.h"

namespace screens::social {

class ChatLog {
 public:
  static constexpr int kLines = 48;

  struct Line {
    core::Gb text;
    bool isname = false;
  };

  // The oldest lines make room. An empty text adds nothing. Each line is shown on one line.
  void addtalkline(const core::Gb& name, const core::Gb& text);

  // The last is the newest.
  const Line& line(int index) const { return lines_[index]; }

 private:
  void push(Line line);

  std::deque<Line> lines_{kLines};
};

}  // namespace screens::social
