/*
 * Shows one ranking at a time and leads from a row to that lord's card and on to his army. The
 * mode says which of the three has the lord's attention, and the tables take touches in List
 * alone. Replies are picked up in myUpdate: one fills the ranking, one opens the card, and the
 * last feeds the army. `row_` ties these together, since card and army both look up the name by
 * it.
 */
#include "screens/social/rankings/rank_view.h"

#include "core/state/lord.h"
#include "core/state/social.h"

namespace screens::social {
namespace {

constexpr Picture kLayout[] = {
    {"Background/bg_big480718.png", {240, 441}},    {"Background/bg_guangbo.png", {240, 780, 1}},
    {"Background/bg_big474678.png", {240, 420, 1}}, {"Title/paihangbang.png", {240, 728, 1}},
    {"Background/newst1.png", {240, 656, 1}},       {"Button/thing_x.png", {451, 733, 2}},
};

}  // namespace

RankView::RankView() {
  addSprites(kLayout);
  addBottomBar({.z = 6});
}

void RankView::onShown() {
  // Lowers the flags of the card and the army, so that an earlier reply is not taken for a new
  // one.
  lower(state::RankView2, state::FriendView5);
  ask(request::Ranking{type_}, state::RankView1);
}

void RankView::myUpdate() {
  if (answered(state::RankView1)) showRanking();
  // The first ranking builds the tables, and setMode cannot do without them.
  if (!list_) return;
  // The reply opens a card only while the lord is still waiting for one.
  if (answered(state::RankView2) && mode_ == Mode::Player) showd();
  if (answered(state::FriendView5) && army_) showArmy();
}

void RankView::onTap(Point at) {
  if (tapBottomBar(at)) return;
  if (mode_ == Mode::List) tapReturn(at);
  if (army_) army_->onScreenTap(at);
}

// Runs for the first ranking and again after a change of tab. The tables are built once, while the
// footer is emptied and drawn anew, since it depends on the type.
void RankView::showRanking() {
  if (!list_) {
    initvariable();
    initmarquee();
  }
  footer_.removeChildren();
  buildRankingFooter(footer_, type_);
  tabs_->refresh();
  list_->reload();
}

void RankView::initvariable() {
  const std::span<const RankingType> types = rankingTypes();
  tabs_ = addTable(
      *this, {23, 629, 4},
      {.view = {436, 55},
       .cell = {100, 55},
       .flow = Flow::Right,
       .count = [types] { return static_cast<int>(types.size()); },
       .build = [this, types](Node& cell, int i) { buildRankingTab(cell, types[i], types[i] == type_); },
       .tapped = [this, types](int i) { tapTab(types[i]); }});
  list_ = addTable(*this, {21, 160, 4},
                   {.view = {444, 460},
                    .cell = {440, 68},
                    .count = [] { return static_cast<int>(state::rank_name.size()); },
                    .build = [this](Node& cell, int row) { buildRankingRow(cell, type_, row); },
                    .tapped = [this](int row) { tapRow(row); }});
}

void RankView::tapTab(RankingType type) {
  // A tap on the tab already shown asks for nothing.
  if (mode_ != Mode::List || busy() || type == type_) return;
  play(sound::kCheck);
  type_ = type;
  ask(request::Ranking{type}, state::RankView1);
}

void RankView::tapRow(int row) {
  if (mode_ != Mode::List || busy()) return;
  // The lord's own row and rows with a value of 0 open no card.
  if (state::rank_name[row] == state::name || state::rank_data[row] == 0) return;
  play(sound::kClick);
  row_ = row;
  // Set before the request, so that the tables are closed while the reply is on its way.
  setMode(Mode::Player);
  ask(request::LordCard{.source = static_cast<int32_t>(type_), .name = state::rank_name[row]},
      state::RankView2);
}

void RankView::setMode(Mode mode) {
  mode_ = mode;
  tabs_->setTouchable(mode == Mode::List);
  list_->setTouchable(mode == Mode::List);
}

void RankView::showd() {
  constexpr float kDrop = 20;
  // Clears a card that is still up, so that two never lie over each other.
  card_.remove();
  card_ = open<PlayerCard>(
      9, state::rank_name[row_], [this] { XIsPressed(); }, kDrop);
  card_->addHeading("排行:", 20, 119, -35);
  card_->addAtlas(rankOfRow(row_), font::kLevel, {30, 119, 0, anchor::kCentre});
  card_->add<CaptionedButton>(
      {0, -118}, face::kJade, "Button/xiangqing.png", [this] { BtIsPressed(); },
      CaptionedButton::kWellRaised);
}

void RankView::BtIsPressed() {
  // The card stays up until the army's first reply. A second press in that time finds the mode at
  // Army and opens no second one.
  if (mode_ != Mode::Player) return;
  play(sound::kClick);
  setMode(Mode::Army);
  // Closing the army goes straight back to the list, as the card is gone by then.
  army_ = open<ArmyCard>(5, *this,
                         ArmyCardOptions{.name = state::rank_name[row_],
                                         .has_defence_camp = state::rank_hero_id_def != 0,
                                         .closed = [this] { setMode(Mode::List); }});
}

void RankView::XIsPressed() {
  if (busy()) return;
  play(sound::kClick);
  card_.remove();
  army_.remove();  // in case it still waits for its first reply
  setMode(Mode::List);
}

// The army's reply takes the player's card away. Later replies find no card and just feed the
// army.
void RankView::showArmy() {
  card_.remove();
  army_->takeReply();
  // Taking the reply can leave no army open; without this the tables would stay closed to touches.
  if (!army_) setMode(Mode::List);
}

}  // namespace screens::social
