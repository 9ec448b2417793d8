/*
 * Draws the strip of lair tabs and a detail area for the chosen lair, reading its status,
 * countdown and opening level from the shared state each time. A tap on a tab changes the chosen
 * index and calls refresh(), which rebuilds the tabs and details; the enter button hands over to
 * the owner's callback. The countdown has a node of its own, so the owner can call showCountdown()
 * by itself without rebuilding the rest.
 */
#include "screens/conquest/bandits/lair_overview.h"

#include "core/state/conquest.h"
#include "screens/common/panel.h"
#include "screens/conquest/bandits/lairs.h"
#include "screens/conquest/campaign/pieces.h"

namespace screens::conquest {
namespace {

using core::LairState;

// How a state of the lair shows.
struct StateLook {
  std::string_view banner;
  std::string_view button;
  std::string_view caption;
  // Also decides the enter button's brightness in showmenubt(): with a value other than Open it is
  // dimmed.
  PlaceTab tab = PlaceTab::Open;
};

// Indexed by the lair's status number, so the order of the entries must not change. Entries 1 to 4
// keep the default Open tab and get a bright button.
constexpr std::array<StateLook, 6> kStateLooks{{
    {"Thing/jiaoni_huijun.png", "Button/bt4_pre.png", "Button/shoucijinru.png", PlaceTab::Finished},
    {"Thing/jiaoni_daifa.png", "Button/bt4_nor.png", "Button/shoucijinru.png"},
    {"Thing/jiaoni_ing.png", "Button/bt4_nor.png", "Button/jixujiaoni.png"},
    {"Thing/jiaoni_daifa.png", "Button/bt_purple2.png", "Button/zaicijinru.png"},
    {"Thing/jiaoni_ing.png", "Button/bt_purple2.png", "Button/jixujiaoni.png"},
    {"Thing/jiaoni_xxopen.png", "Button/bt4_pre.png", "Button/shoucijinru.png", PlaceTab::Closed},
}};

// A status outside the table falls back to the look given here instead of reading past the end.
StateLook lookOf(int lair) {
  return core::at(kStateLooks, state::band_status[lair],
                  {"Thing/jiaoni_ing.png", "Button/bt_purple2.png", "Button/shoucijinru.png"});
}

std::string b_miaoshu(int lair) {
  return fmt::format("【{}】率军在{}集结,请主公领军围剿!\n每{}天刷新,免费与消耗军粮进入各一次。",
                     kLairTable[lair].leader, kLairTable[lair].place, core::kLairRefreshDays[lair]);
}

}  // namespace

LairOverview::LairOverview(const Screen& screen, Callback on_enter)
    : screen_(screen),
      on_enter_(std::move(on_enter)),
      lairtable_(addTable(*this, {23, 589},
                          {.view = {435, 55},
                           .cell = {140, 55},
                           .flow = Flow::Right,
                           .count = [] { return core::kLairs; },
                           .build = [this](Node& cell, int lair) { buildTab(cell, lair); },
                           .tapped = [this](int lair) { tapLair(lair); }})) {}

LairState LairOverview::lairState() const { return LairState{state::band_status[showlair_]}; }

// The chosen index counts from 0 but the pictures from 1, so lair 0 shows jiaoni1.png.
void LairOverview::refresh() {
  lairtable_.refresh();
  details_.removeChildren();
  details_.addSprite("Background/bg_402398.png", {240, 377});
  details_.addSprite(fmt::format("Background/jiaoni{}.png", showlair_ + 1), {240, 393});
  details_.addLabel(b_miaoshu(showlair_), {.size = 16, .align = Align::Left, .fit = 368},
                    {58, 220, 0, anchor::kLeft});
  showState();
  showmenubt();
  showCountdown();
}

// For a locked lair the opening level is laid over the banner, so the banner has to be added
// first.
void LairOverview::showState() {
  details_.addSprite(lookOf(showlair_).banner, {240, 555});
  if (lairState() == LairState::Locked)
    details_.addAtlas(core::openlv[showlair_], font::kLevel, {188, 556, 0, anchor::kCentre});
}

// The button gets its callback even when dimmed, so the owner must check the lair's state on a
// press.
void LairOverview::showmenubt() {
  const StateLook look = lookOf(showlair_);
  details_
      .add<CaptionedButton>({240, 132}, Face{look.button, "Button/bt4_pre.png"}, look.caption, on_enter_,
                            CaptionedButton::kWellRaised)
      .setOpacity(look.tab == PlaceTab::Open ? 1 : kUnlitOpacity);
}

void LairOverview::showCountdown() {
  countdown_.removeChildren();
  // The old text is removed before this test, so a countdown that has run out leaves nothing on
  // show.
  if (state::band_time[showlair_] < 1) return;
  countdown_.addSprite("Thing/tou19126.png", {240, 507});
  countdown_.addLabel(core::timetext(state::band_time[showlair_]), {.size = 16}, {240, 507});
}

// The chosen tab looks Shown whatever its state; its finished or closed look returns once another
// lair is chosen.
void LairOverview::buildTab(Node& cell, int lair) const {
  addPlaceTab(cell, kLairTable[lair].picture, lair == showlair_ ? PlaceTab::Shown : lookOf(lair).tab);
}

void LairOverview::tapLair(int lair) {
  // The owner reads showlair() for its requests and again when it handles results, so the choice
  // must not move while the screen is busy.
  if (screen_.busy() || lair == showlair_) return;
  play(sound::kCheck);
  showlair_ = lair;
  refresh();
}

}  // namespace screens::conquest
