/*
 * Runs the hub: it draws the city and its icons, asks the server for data and opens panels and
 * other screens. Entering asks for the lord's summary, and the map is built when that first
 * arrives. From then on myUpdate() looks at the reply flags in the state on each tick and calls
 * the handler of each raised one. Touches go through onRelease() to the map, the open panel, the
 * icons or the button row. panel_ holds the one open panel, and idle() is true only with no panel
 * open and no reply awaited.
 */
#include "screens/entry/hub/main_view.h"

#include <array>
#include <cmath>

#include "core/build_settings.h"
#include "core/protocol/requests/entry.h"
#include "core/protocol/requests/events.h"
#include "core/rules/hub_rewards.h"
#include "core/state/entry.h"
#include "core/state/events.h"
#include "core/state/handover.h"
#include "core/state/lord.h"
#include "core/state/social.h"
#include "engine/director.h"
#include "host/methods.h"
#include "screens/entry/hub/big_pack.h"
#include "screens/entry/hub/black_market.h"
#include "screens/entry/hub/gift_code.h"
#include "screens/entry/hub/level_rewards.h"
#include "screens/entry/hub/new_player_task.h"
#include "screens/entry/hub/quit_dialog.h"
#include "screens/entry/hub/refill.h"
#include "screens/entry/hub/truce_warning.h"

namespace screens::entry {
namespace {

using core::Channel;

// Twenty ticks of 0.05 make one second, so this and kTicksPerSecond must change together.
constexpr Seconds kTick = 0.05;
constexpr int kTicksPerSecond = 20;
constexpr int kBossCountdownPollSeconds = 10;
constexpr int kBossPollSeconds = 30;
constexpr int kUnclaimedRechargeReward = 2;

// They count on from one visit to the next.
int boss_ticks = 0;
int refill_ticks = 0;

constexpr Picture kFrame[] = {
    {"Background/bg_big480718.png", {240, 441}},
    {"Background/bg_guangbo.png", {240, 780, 1}},
};

// Zones count y down from the top, while nodes count it up from the bottom. The chat icon stands
// at 206 and is touched around 594, which add up to 800. Move a node and its zone together.
constexpr Zone kHeader{.bottom = 160};
constexpr Zone kPackIcon{.right = 95, .top = 166, .bottom = 246};
constexpr Zone kLevelRushIcon{.left = 370, .right = 420, .top = 518, .bottom = 618};
constexpr Zone kBossIcon{.right = 83, .top = 260, .bottom = 327};
constexpr Zone kChatIcon{.right = 60, .top = 564, .bottom = 622};
constexpr Zone kChannelIcon{.left = 60, .right = 122, .top = 564, .bottom = 622};
constexpr Zone kTreasureBox{.left = 250, .right = 310, .top = 520, .bottom = 568};
constexpr int kChannelPage = 2;

struct RowButton {
  std::string_view picture;
  Route route;
  int opens_at_level = 0;
};

constexpr std::array<RowButton, 5> kButtonRow{{
    {"Button/neizheng.png", Route::Interior},
    {"Button/jiaoni.png", Route::Bandits, 10},
    {"Button/xiaoxi.png", Route::News},
    {"Button/tujian.png", Route::Handbook},
    {"Button/shezhi.png", Route::Settings},
}};
// Five buttons of 92 take 460 of the 480 across, which leaves 10 at each side.
constexpr float kButtonRowLeft = 10;
constexpr float kButtonRowTop = 625;
constexpr float kButtonWidth = 92;

// A building takes a shorter slip of the finger than the tap test does.
constexpr float kBuildingSlopSquared = 199;

void visit(Route route, Transition transition = Transition::FromLeft) {
  play(sound::kPage);
  go(route, transition);
}

// The flag is lowered so that myUpdate() refreshes the icon when the next reply raises it.
void askForBoss() {
  core::send(request::BossCountdown{});
  state::BossView1 = false;
}

// The refusal names level 25 in fixed text, so it must be changed along with the mountain's entry
// in the city map.
void MountIsPressed(int opens_at_level) {
  if (state::level < opens_at_level) return refuse("主公,等级达到25级开启定军山副本!");
  stopEffects();
  visit(Route::Mountain, Transition::FadingTiles);
}

// Tells the player about a refusal itself, so a caller just stops on false.
bool hasReached(int level) {
  if (state::level < level) refuse(fmt::format("达到{}级后开启", level));
  return state::level >= level;
}

}  // namespace

// What is shown.

MainView::MainView() : Screen({.tick = kTick, .touch_priority = kBeforeMenus}) {
  addSprites(kFrame);
  addBottomBar({.own_tab = Route::Hub});
}

// Called by onSummary() only while maptable is empty, so a later summary updates the counters
// without building a second map.
void MainView::build() {
  if (state::isteach) state::money = 0;
  maptable = add<CityMap>({0, 0, 2}, [this](const Building& building) { enter(building); });
  initmarquee();
  resources_.refresh();
  header_.refresh();
  addIcons();
}

void MainView::addIcons() {
  Node& icons = add({0, 0, 3});
  if (state::main_count_down > 0) {
    icons.addSprites({{"Thing/task_tou.png", {240, 621}}, {"Thing/smile.png", {140, 621}}});
    icons.addLabel(fmt::format("距进入主城还有[{}]天", state::main_count_down), {.size = 18, .color = kBlack},
                   {240, 621});
  }
  pack_icon_ = icons.addArmature("dalibao", state::main_isjob ? "2" : "1", {50, 595});
  icons.addArmature("liaotian", "1", {31, 206});
  if (core::_TERRACE() == Channel::DrawnTips) icons.addSprite("Thing/mi.png", {93, 206});

  icons.addSprite("Background/bg_kongjian.png", {240, 128});
  Point at{kButtonRowLeft + kButtonWidth / 2, 128};
  for (const RowButton& button : kButtonRow) {
    icons.addSprite(button.picture, at);
    // A level below 0 counts as 0 here; otherwise even the buttons open from level 0 would be
    // marked as locked.
    if (button.opens_at_level > std::max(state::level, 0)) icons.addSprite("Thing/lv10open.png", at);
    at.x += kButtonWidth;
  }
  if (state::news > 0) {
    icons.addSprite("Thing/newsnum.png", {270, 150});
    icons.addAtlas(state::news, font::kCounter, {270, 150, 0, anchor::kCentre});
  }
}

// A line that arrives while another is passing is dropped. The strip is one line high.
void MainView::showChatLine() {
  if (chat_line_) return;
  const core::Gb line = (state::talkinfo2name[0].text() + ":"_gb + state::talkinfo2[0]).oneLine();
  chat_line_ = add({0, 196, 2});
  chat_line_->addSprite("Thing/bag_tou.png", {});
  chat_line_->addLabel(a2u(line), {.size = 18, .fit = 352},
                       {core::_TERRACE() == Channel::DrawnTips ? 66 : 0, 0});
  // The moves are relative: from x 0 to the middle at 240, then out to 720. After 4.9 seconds the
  // line removes itself, which empties chat_line_ and lets the next one in.
  chat_line_->run(act::sequence({act::moveBy(0.3, {240, 0}), act::delay(4), act::moveBy(0.3, {480, 0}),
                                 act::fadeOut(0.3), act::remove()}));
}

// Removing a panel this way skips its onClose(), so the city that InfoPanel may have hidden is
// shown here.
void MainView::closePanel() {
  panel_.remove();
  if (maptable) maptable->city().show();
}

// What each reply does.

void MainView::onEnter() {
  using namespace state;
  // A flag left raised by an earlier visit would set off its handler without a new request.
  lower(MainView2, MainView3, MainView4, MainView5, MainView6, MainView7, MainView8, MainView9, BossView1);
  ask(request::LordSummary{}, MainView1);
}

void MainView::myUpdate() {
  // The summary goes first because it builds the map, which the handlers below use. During the
  // teaching it is the only reply that is served, and the tick counters stand still.
  if (answered(state::MainView1)) onSummary();
  if (state::isteach) return;
  ++boss_ticks;
  ++refill_ticks;
  if (!maptable) return;

  if (answered(state::BossView1)) boss_icon_.refresh();
  countBossDown();
  if (answered(state::MainView2)) initinfo();
  if (answered(state::MainView3)) onGiftCode();
  if (answered(state::MainView4)) onTreasureBox();
  if (answered(state::MainView5)) showblackshop();
  if (answered(state::MainView6)) shownewplayer();
  if (take(state::MainView7)) showChatLine();
  if (answered(state::MainView8)) onTerritories();
  if (answered(state::MainView9)) showlevelbag();
  refill();
}

void MainView::onSummary() {
  if (!maptable) {
    build();
    if (state::isteach) {
      showLesson();
    } else {
      askForBoss();
    }
  }
  resources_.refreshWealth();
  if (state::main_pay_hd == kUnclaimedRechargeReward) showtip("主公,您还有未领取的充值奖励,请尽快领取!");
}

void MainView::initinfo() { infomenu = openPanel<InfoPanel>(4, maptable->city()); }

void MainView::onTreasureBox() {
  const auto gain = [](std::string_view kind, int& counter) {
    play(sound::kUseItem);
    showtip(fmt::format("获得{}*{}", kind, state::isbox_num));
    counter = core::saturatingAdd(counter, state::isbox_num);
  };
  // Type 0 means that the box was lost to someone else. Any type that is neither rations nor merit
  // is added to the ingots.
  switch (state::isbox_type) {
    case 0: refuse("箱子已经被别人捡走了..."); break;
    case core::item::kRations: gain("军粮", state::food); break;
    case core::item::kMerit: gain("功勋", state::exploit); break;
    default: gain("元宝", state::money);
  }
  // Clearing this makes tapIcon() ignore the spot from now on, whatever the box held.
  state::isbox_yorn = 0;
  resources_.refreshWealth();
  maptable->removeTreasureBox();
  boxanim = addArmature("zhuyedonghua", "10", {0, 0, 20});
  boxanim->removeWhenDone();
}

void MainView::onTerritories() {
  // Only a manor_xz_time of 1 or more calls for the warning; below that the territory opens at
  // once.
  if (state::manor_xz_time < 1) return visit(Route::Territory, Transition::FromBottom);
  openPanel<TruceWarning>(5);
}

void MainView::onGiftCode() {
  resources_.refreshWealth();
  // A refused code leaves the panels as they are.
  if (!reportGiftCode()) return;
  // The player may have closed the pack while the code was on its way.
  auto* pack = dynamic_cast<BigPack*>(panel_.get());
  (pack ? *pack : openPanel<BigPack>(5)).showCDKbag();
}

void MainView::showblackshop() {
  resources_.refreshWealth();
  BlackMarket::report();
  // Replaces AwaitedMarket, or the market with the old offers, by a panel built from this reply.
  openPanel<BlackMarket>(5);
}

void MainView::shownewplayer() {
  closePanel();
  if (NewPlayerTask::exists(state::main_tag)) openPanel<NewPlayerTask>(5);
  // The last task ends the series: main_isjob becomes 0, so the pack icon opens BigPack from then
  // on, and a new summary is fetched.
  if (state::main_tag != core::kNewPlayerTasks) return;
  play(sound::kStarUp);
  showtip("已完成所有新手任务!");
  state::main_isjob = 0;
  pack_icon_->play("1");
  ask(request::LordSummary{}, state::MainView1);
}

void MainView::showlevelbag() {
  resources_.refreshWealth();
  header_.refresh();
  if (state::main_isok == LevelRewards::kAllClaimed) showtip("主公,你已完成全部新区冲级任务!");
  // Progress 0 to 9 opens the panel, 10 only gives the notice above, and a negative one does
  // neither.
  if (state::main_isok >= 0 && state::main_isok < LevelRewards::kAllClaimed) openPanel<LevelRewards>(6);
}

// The server is asked again every ten seconds before the boss comes, and every thirty while he is there.
void MainView::countBossDown() {
  if (state::boss_time < 0 || boss_ticks < kTicksPerSecond * (state::boss_time > 0 ? 1 : kBossPollSeconds))
    return;
  boss_ticks = 0;
  if (state::boss_time > 0) boss_icon_.showTime(--state::boss_time);
  // A time of 31 falls to 30 and asks, while 30 falls to 29 and does not. Zero also passes this
  // test, so each thirty-second round asks too.
  if (state::boss_time % kBossCountdownPollSeconds == 0) askForBoss();
}

void MainView::refill() {
  if (refill_ticks < kTicksPerSecond) return;
  refill_ticks = 0;
  if (refillForOneSecond()) header_.refresh();
  if (infomenu) infomenu->refresh();
}

// What each touch does.

void MainView::onRelease(const Touch& touch) {
  // Set before anything else, because swipe() and enter() read it. The screen takes touches before
  // the menus, so it is up to date when a building's button reports its press.
  travel_ = touch.at - touch.start;
  if (state::isteach) return tapLesson(touch.at);
  if (maptable && idle()) swipe(touch);
  Screen::onRelease(touch);
}

void MainView::swipe(const Touch& touch) {
  // The box's animation hangs on the screen, not on the city, and would stay in place over the
  // left half.
  if (maptable->swipe(touch) && travel_.x > CityMap::kShortestSwipe) boxanim.remove();
}

void MainView::onTap(Point at) {
  // The tabs come first and work even over an open panel. A panel then takes every other tap, so
  // nothing beneath it reacts.
  if (const std::optional<Route> tab = tabAt(at)) {
    if (tab != Route::Hub) visit(*tab);
  } else if (panel_) {
    panel_->onScreenTap(at);
  } else if (maptable && idle() && !tapIcon(at)) {
    tapButtonRow(at);
  }
}

// True means that the tap is used up, and the button row is not tried. The level rush and the
// treasure box move with the city, so their zones count only while their half shows; the other
// icons stand still on the screen.
bool MainView::tapIcon(Point at) {
  if (kChatIcon.contains(at)) {
    visit(Route::Chat, Transition::FromBottom);
  } else if (kPackIcon.contains(at)) {
    tapPackIcon();
  } else if (kBossIcon.contains(at)) {
    visit(Route::Boss, Transition::FromBottom);
  } else if (kLevelRushIcon.contains(at) && CityMap::offersLevelRewards() &&
             maptable->half() == CityMap::Half::Left) {
    play(sound::kClick);
    ask(request::LevelReward{}, state::MainView9);
  } else if (kChannelIcon.contains(at) && core::_TERRACE() == Channel::DrawnTips) {
    play(sound::kClick);
    host::openfunction(kChannelPage);
  } else if (kTreasureBox.contains(at) && state::isbox_yorn && maptable->half() == CityMap::Half::Right) {
    play(sound::kClick);
    ask(request::TreasureBox{}, state::MainView4);
  } else if (kHeader.contains(at)) {
    play(sound::kClick);
    ask(request::RecoveryTimers{}, state::MainView2);
  } else {
    return false;
  }
  return true;
}

void MainView::tapPackIcon() {
  play(sound::kClick);
  if (state::main_isjob) return ask(request::NewPlayerTask{}, state::MainView6);
  openPanel<BigPack>(5);
}

void MainView::tapButtonRow(Point at) {
  // floor() matters left of the row: x 5 gives -1, which is out of range, where a plain cut would
  // give 0 and press the first button. x 200 gives 2, and x 475 gives 5, again out of range.
  const int index = core::toInt(std::floor((at.x - kButtonRowLeft) / kButtonWidth));
  if (at.y <= kButtonRowTop || !core::inRange(kButtonRow, index)) return;
  if (hasReached(kButtonRow[index].opens_at_level)) visit(kButtonRow[index].route);
}

void MainView::enter(const Building& building) {
  // A tap that an icon over the building has taken is spent.
  if (state::isteach || !idle() || director().changingScene()) return;
  // These two leave before the slip and level tests below. The mountain checks its level itself,
  // and the territory waits for a reply first.
  if (building.route == Route::Territory) return OutIsPressed();
  if (building.route == Route::Mountain) return MountIsPressed(building.opens_at_level);

  // Squares are compared, so no root is needed: a slip of 14 straight across gives 196 and passes,
  // 10 by 10 gives 200 and does not.
  if (travel_.x * travel_.x + travel_.y * travel_.y > kBuildingSlopSquared) return;
  if (!hasReached(building.opens_at_level)) return;
  if (building.route) return visit(*building.route);
  // Only the black market has no route.
  MarketIsPressed();
}

void MainView::MarketIsPressed() {
  play(sound::kClick);
  ask(request::BlackMarket{request::BlackMarket::Action::Open}, state::MainView5);
  // Holds the place until showblackshop() puts the real market there. It cannot be closed while
  // the hub is still waiting.
  openPanel<AwaitedMarket>(5);
}

void MainView::OutIsPressed() {
  play(sound::kClick);
  ask(request::GoOut{request::GoOut::Truce::Keep}, state::MainView8);
}

void MainView::onBackKey() {
  if (state::isteach) return;
  // An open panel decides for itself what the key does; leaving the game is offered only when none
  // is open.
  if (panel_) return panel_->onBackKey();
  if (core::_TERRACE() == Channel::Standard) {
    host::ExitMyGame();
  } else {
    play(sound::kClick);
    openPanel<QuitDialog>(6);
  }
}

}  // namespace screens::entry
