/*
 * Loads animations and music one step a tick while a bar shows the progress, then moves on to the
 * game. state::page_num decides twice: in the constructor how many steps there are, and in
 * finish() which screen follows. The steps are numbered straight through the three lists, and the
 * same number drives the reading of the tables. loadAtOnce() runs the longer sequence in one go,
 * without the screen.
 */
#include "screens/entry/loading/loading.h"

#include <utility>

#include "core/build_settings.h"
#include "core/state/connection.h"
#include "core/state/handover.h"
#include "core/state/marquee.h"
#include "core/state/tables.h"
#include "engine/director.h"
#include "engine/settings.h"
#include "host/methods.h"
#include "screens/entry/loading/tips.h"
#include "screens/entry/stored.h"

namespace screens::entry {
namespace {

// The login stores the zone server's result in state::page_num as a number, so these two must
// agree with the values of that reply.
constexpr int kReturningPlayer = 1;
constexpr int kNewPlayer = 2;

// The steps, in their order.
constexpr std::string_view kAnimations[] = {
    "attack",       "defense",       "zhandou-jiandun", "juanzhou",     "jinengzi",     "naozhong",
    "guangquan",    "chongxing",     "meirenji",        "bajiuxiao",    "dangbahuang",  "duanbaguan1",
    "fenglingzhan", "huoyunji",      "leidianji",       "meisixiang",   "miehunzhan",   "qingtianji",
    "zhansifang",   "zhenjiutian",   "zhuhunzhan",      "xuyuanshu1",   "kaiqi",        "xuanzequan",
    "jingjiload",   "baoxiang",      "dalibao",         "liaotian",     "zhuyedonghua", "miaosha",
    "zhuanwuxing",  "binglizengjia", "jiasujiansu",     "jingjitubiao", "shiquhou",     "xiaoguochuxian",
    "zhadancaishi", "zhanchang",     "diushaizi"};
constexpr Music kPieces[] = {music::kCity,    music::kConquest, music::kBattle,  music::kInterior,
                             music::kBandits, music::kPosts,    music::kFriends, music::kMountain};
// These come last so that a returning player's loading can simply stop before them.
constexpr std::string_view kNewLordAnimations[] = {"xingshou", "qunxiong", "wuguo", "zhanzheng"};

// With 39 animations and 8 pieces, steps 0 to 38 are animations, 39 to 46 music and 47 to 50 the
// new lord's.
constexpr int kFirstPieceStep = std::size(kAnimations);
constexpr int kCommonSteps = kFirstPieceStep + std::size(kPieces);
constexpr int kNewLordSteps = kCommonSteps + std::size(kNewLordAnimations);

constexpr int kBarWidth = 324;
constexpr int kEmptyBarX = -87;

void load(int step) {
  if (step < kFirstPieceStep) {
    director().animations().load(kAnimations[step]);
  } else if (step < kCommonSteps) {
    audio().preloadMusic(kPieces[step - kFirstPieceStep].file);
  } else {
    director().animations().load(kNewLordAnimations[step - kCommonSteps]);
  }
  // The account server has done its part by now; the zone server's socket stays open.
  if (step == kFirstPieceStep) core::CGameSocket::GetSocket1().Destroy();
  state::tables.readNumbers(step);
}

}  // namespace

void loadAtOnce() {
  for (int step = 0; step < kNewLordSteps; ++step) load(step);
}

test::test()
    : Screen({.tick = 0.02, .handles_messages = false}),
      loadSteps(state::page_num == kReturningPlayer ? kCommonSteps : kNewLordSteps),
      bar_(addSprite("Thing/xx.png", {kEmptyBarX, 193})) {
  setBusy(false);
  // Lets the login button use the stored account next time without showing the form. A login that
  // is given up clears it again.
  stored::setAutoenter(true);
  // Keeps the login screen from signing in by itself when the player comes back to it.
  state::ischange = 1;
  state::MarBuf = "0";

  addSprites({{"Background/D-QQ.png", {240, 193, -1}},
              {"Background/loadingTU.png", {kScreenCentre, 1}},
              {"Thing/bag_tou.png", {240, 30, 4}}});
  progressMenu.addSprite("Thing/baifenbidi.png", {75, 218});
  addLabel(entertip[randomBelow(kTipsInUse)], {.size = 18}, {240, 31, 4});

  host::user_cho_zone(director().settings().getInt("userarea"));
  if (core::_TERRACE() == core::Channel::ZoneUserId) host::user_uid(state::user_uid.text());
}

void test::myUpdate() {
  if (loadStep == loadSteps) return finish();
  load(loadStep++);
  showProgress();
}

void test::showProgress() {
  // The whole-number division loses a little: 324 / 47 is 6, so 47 steps reach only 282. That is
  // why the bar is set to its full width on the last step.
  const int travel = kBarWidth / loadSteps * loadStep;
  percent_.setText(fmt::format("{}:", loadStep * 100 / loadSteps));
  progressMenu.setX(travel);
  bar_.setX(kEmptyBarX + (loadStep == loadSteps ? kBarWidth : travel));
}

void test::finish() {
  if (state::page_num != kReturningPlayer && state::page_num != kNewPlayer) return;
  // The old value picks the route, and the stored one becomes that of a returning player, so a
  // later loading does not lead to the new lord's screen again.
  const bool returning = std::exchange(state::page_num, kReturningPlayer) == kReturningPlayer;
  play(music::kCity);
  go(returning ? Route::NoticeBoard : Route::NewLord, Transition::PageTurn);
}

}  // namespace screens::entry
