// A captive at work, in one's own camp or another lord's: his output, and the time until the next.
#pragma once

#include <string>

#include "screens/common/toolkit.h"

namespace screens {

// Three cards stand side by side in a row of this height.
constexpr Size kLordCard{150, 268};

// A lord's name at the head of such a card, whose bottom left corner is the origin.
void addCardName(Node& card, std::string_view name);

// The general's small picture; the empty one for an id below `least`.
std::string portraitOf(int32_t general, int32_t least);

// Hours, minutes and seconds without padding, as in "1:5:9". A negative time counts as 0.
std::string hmstext(int seconds);

// How much of the period has passed, from 0 to 114.
int captiveProgress(int surplus, int period);

struct CaptiveFacts {
  std::string name;
  std::string portrait;
  int output = 0;
  int every_out = 0;
  int every_time = 0;
  // The seconds left, in the game state. The cell follows it, so the countdown needs no reload.
  const int& surplus;
};

struct CaptiveOptions {
  enum class Stage {
    Working,
    Guarded,  // ripe, but not to be had
    Ripe,
  };
  Stage stage = Stage::Working;
  std::string_view ripe_caption;
  Callback on_ripe;     // his button, when he is ripe
  Callback on_working;  // and while he works; with none it only swallows the touch
  int rate_y = 70;
  int countdown_size = 17;
};

// Placed by its bottom left corner. As a menu, its touches can be switched off.
class CaptiveCell : public Menu {
 public:
  CaptiveCell(const CaptiveFacts& facts, const CaptiveOptions& options);

 protected:
  void advance() override;

 private:
  void addAction(const CaptiveOptions& options);
  void showTime();

  const int& surplus_;
  int period_;
  int shown_ = 0;
  Sprite& bar_;
  Label& countdown_;
};

}  // namespace screens
