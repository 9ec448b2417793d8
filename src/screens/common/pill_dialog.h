// The offer of pills to a lord who has run out of energy or stamina: he uses one, or buys one.
// The dialog sends the requests. Its screen reacts to the replies' flags, and closes it.
#pragma once

#include "core/protocol/requests/conquest.h"
#include "screens/common/offer_dialog.h"
#include "screens/common/screen.h"

namespace screens {

// The flags that the replies raise, for an offer or a purchase and for a use:
//   Energy   TaskView3                   TaskView4
//   Stamina  FightView10 and SportsView3   FightView11 and SportsView4
enum class PillKind { Energy, Stamina };

// Asks for the offer. The screen is busy until it has seen the answer.
void askForPills(Screen& screen, PillKind kind);

// The sound and the tip of a purchase that the server has answered.
void announcePillBought();

struct PillOptions {
  PillKind kind = PillKind::Energy;
  Callback close;   // the close button; it plays no sound of its own
  Callback on_use;  // once the request has been sent
  Callback on_buy;  // likewise
  // While the screen is busy the buttons do nothing; with this, the use buttons sound the error.
  bool refuses_use_while_busy = false;
};

class PillDialog : public OfferDialog {
 public:
  PillDialog(Screen& screen, PillOptions options);

  // Shows the counts as they are now.
  void refresh();

 private:
  void UseIsPressed(request::Pill pill);
  void BuyIsPressed(request::Pill pill);

  Screen& screen_;
  PillOptions options_;
};

}  // namespace screens
