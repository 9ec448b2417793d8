// How the panels of the friends screen lead to one another. One is open at a time.
#include "core/protocol/requests/social.h"
#include "core/state/handover.h"
#include "screens/social/cards/whisper_box.h"
#include "screens/social/friends/friend_view.h"
#include "screens/social/friends/harvest_report.h"
#include "screens/social/friends/operation_panel.h"
#include "screens/social/friends/parting_card.h"

namespace screens::social {
namespace {

// Between the list at 2 and the bottom bar at 6.
constexpr int kPanelZ = 5;

}  // namespace

// Keeps `over_`, the open panel and the table's touches in step. An empty `panel` with an `over`
// other than Nothing means that a reply is awaited or that the army card lies on top. The table
// must already exist.
void FriendView::setPanel(Over over, Ref<Panel> panel) {
  over_ = over;
  panel_.remove();
  panel_ = std::move(panel);
  // Any other panel drops the army card, even one whose reply is still to come; that reply then
  // finds no card to open.
  if (over != Over::Army) army_.remove();
  if (panel_) panel_->setTouchable(!state::isteach);
  listtable_->setTouchable(over == Over::Nothing && !state::isteach);
}

Callback FriendView::button(void (FriendView::*handler)()) {
  return [this, handler] {
    if (busy()) return;
    play(sound::kClick);
    (this->*handler)();
  };
}

void FriendView::initreap() {
  const auto choose_thief = [this](int row) {
    play(sound::kCheck);
    selected_ = thiefAt(row);
    showOperations();
  };
  // Built from the state, so coming back from a thief's operations needs no new request.
  setPanel(Over::Report, open<HarvestReport>(kPanelZ, choose_thief, button(&FriendView::XUpIsPressed)));
}

// The first two operations are common to all, the last two depend on the relation. `selected_`
// must therefore be set before the call.
void FriendView::showOperations() {
  std::array<Operation, 4> operations{{{"Button/shuoqiaoqiaohua.png", button(&FriendView::initqiaoqh)},
                                       {"Button/chakanjundui.png", button(&FriendView::UpIsPressed6)}}};
  switch (selected_.relation) {
    case Relation::Thief:
      // The conquest screen offers both the fight and the raid.
      operations[2] = {"Button/zhengtaozeijun.png", [this] { UpIsPressed(); }};
      operations[3] = {"Button/toudiaojunliang.png", [this] { UpIsPressed(); }};
      break;
    case Relation::Captive:
      operations[2] = {"Button/jieweixiongdi.png", button(&FriendView::UpIsPressed4)};
      operations[3] = {"Button/shifangfulu.png", button(&FriendView::UpIsPressed5)};
      break;
    case Relation::Brother:
      operations[2] = {"Button/shihao.png", button(&FriendView::UpIsPressed1)};
      operations[3] = {"Button/gepaoduanyi.png", button(&FriendView::UpIsPressed5)};
      break;
  }
  setPanel(Over::Operations,
           open<OperationPanel>(kPanelZ, selected_, operations, button(&FriendView::XUpIsPressed)));
}

void FriendView::initqiaoqh() {
  setPanel(Over::Whisper, open<WhisperBox>(kPanelZ, *this, selected_.name, whisper::kAmongFriends,
                                           [this] { showOperations(); }));
}

void FriendView::UpIsPressed6() {
  // Pressing again replaces a card that is still waiting. `over_` stays at Operations until
  // `takeReplies` sees that the card can be shown.
  army_.remove();
  army_ = open<ArmyCard>(kPanelZ, *this,
                         ArmyCardOptions{.name = selected_.name,
                                         .has_defence_camp = selected_.defence_general != 0,
                                         .changed_tip = "对方已经更改了军队配置,请点击主将或重新查看!",
                                         .closed = [this] { showOperations(); }});
}

void FriendView::attackThief() {
  if (busy()) return;
  // Handed over to the conquest screen, so it is set before leaving.
  state::fight_name = selected_.name;
  leave(Route::Conquest);
}

// The operations stay open; `takeReplies` tells the outcome when FriendView8 is answered.
void FriendView::UpIsPressed4() { core::send(request::ProposeBrotherhood{.name = selected_.name}); }

void FriendView::UpIsPressed1() {
  // Set before asking, because `takeReplies` opens the gift panel only while `over_` is Gifts. The
  // request names no treasure; its reply brings the values to show.
  setPanel(Over::Gifts);
  ask(request::GiveTreasure{.brother = selected_.name}, state::FriendView7);
}

// The first reply opens the panel and later ones refresh it, which keeps the player's choice. This
// relies on `gifts_` being null again once `setPanel` has removed the panel.
void FriendView::overtures() {
  if (gifts_) return gifts_->overtures();
  gifts_ = open<GiftPanel>(kPanelZ, *this, selected_.name, button(&FriendView::XUpIsPressed));
  setPanel(Over::Gifts, *gifts_);
}

void FriendView::UpIsPressed5() {
  setPanel(Over::Parting, open<PartingCard>(kPanelZ, selected_, button(&FriendView::UpIsPressed5_1),
                                            button(&FriendView::XUpIsPressed)));
}

// Neither request has a reply, so the list is asked for again.
void FriendView::UpIsPressed5_1() {
  // A thief is not offered this step, so whoever is not a captive is a brother.
  if (selected_.relation == Relation::Captive) {
    core::send(request::ReleaseCaptive{.captive = selected_.name});
    showtip("主公大仁大义,俘虏已经释放!");
  } else {
    core::send(request::BreakBrotherhood{.brother = selected_.name});
    showtip("今日情断,他日再见,依然把酒言欢!");
  }
  // The list is asked for below in any case, and a refresh still pending would only repeat that.
  out_refresh_ = false;
  setPanel(Over::Nothing);
  askFor(list_);
}

void FriendView::XUpIsPressed() {
  if (over_ == Over::Parting) return showOperations();
  if (over_ == Over::Operations && selected_.relation == Relation::Thief) return initreap();

  // A harvest or a gift has changed the list, and so has a countdown that ran out.
  const bool outdated = std::exchange(out_refresh_, false) || over_ != Over::Operations;
  setPanel(Over::Nothing);
  // Brings cards back at once, even after a harvest hid the old table, without waiting for the
  // reply.
  reloadList();
  if (outdated) askFor(list_);
}

}  // namespace screens::social
