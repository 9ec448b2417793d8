// The card that presents a general, a piece of equipment or an item that has just been won.
//
//   card_ = open<RewardCard>(12, RewardOptions{RewardSource::Shop, [this] { closeCard(); }});
#pragma once

#include <optional>

#include "screens/common/panel.h"
#include "screens/common/winnings.h"

namespace screens {

struct RewardOptions {
  RewardSource source;               // says which reply's prize is shown, and in what words
  Callback close;                    // of both buttons; the owner plays the click and removes the card
  bool silent = false;               // for a card that opens under a battle or a level-up
  std::optional<RewardKind> kind;    // where the prize's id does not decide it
  std::optional<Sound> jewel_sound;  // in place of the source's own
};

class RewardCard : public Panel {
 public:
  explicit RewardCard(const RewardOptions& options);

 private:
  void addFacts(const Winnings& won, RewardSource source);
  void addValues(const Winnings& won, RewardSource source);
  void addValue(std::string_view mark, int column, const std::string& value);
};

}  // namespace screens
