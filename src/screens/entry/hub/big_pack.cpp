/*
 * Lays out the gift panel and leads from it to the gift pages or the code entry. The pages share
 * one route and are told apart by the number left in ChangePage. The code's input and its result
 * take turns in above_, and while either is open idle() stops the panel's own buttons and banner.
 */
#include "screens/entry/hub/big_pack.h"

#include "core/state/entry.h"
#include "core/state/handover.h"
#include "screens/entry/hub/gift_code.h"

namespace screens::entry {
namespace {

constexpr Zone kBanner{.left = 68, .right = 395, .top = 255, .bottom = 340};

}  // namespace

BigPack::BigPack(Screen& screen) : HubPanel(screen) {
  addSprites({{"Background/dialogbox440352red.png", {0, 41}},
              {"Title/dali.png", {0, 187}},
              {"Thing/bigbag.png", {0, 47}},
              {"Thing/bigbag2.png", {0, -80, 1}}});
  if (state::main_pay_hd != 1) addSprite("Thing/bigbag1.png", {117, 106.5});
  addButton("Button/thing_xg.png", "Button/thing_xl.png", {193, 190}, [this] {
    if (idle()) CancelIsPressed();
  });
  addButton(face::kRow.normal, face::kRow.pressed, {-139, -88}, [this] { openGifts(GiftPage::Invitation); });
  addButton(face::kRow.normal, face::kRow.pressed, {0, -88}, [this] { openGifts(GiftPage::Recharge); });
  addButton(face::kRow.normal, face::kRow.pressed, {139, -88}, [this] { CDKIsPressed(); });
}

void BigPack::showCDKbag() {
  // The input goes before the result takes its place, since above_ holds one panel at a time.
  above_.remove();
  above_ = add<GiftCodeResult>({0, 0, 2}, hub);
}

void BigPack::onBackKey() {
  // Back closes from the top down: the upper panel gets the key first, and this one closes when
  // nothing lies over it.
  if (above_) return above_->onBackKey();
  CancelIsPressed();
}

void BigPack::onScreenTap(Point at) {
  if (!idle() || !kBanner.contains(at)) return;
  // A value of 0 means the recharge event is not open, so the banner explains that and goes
  // nowhere.
  if (state::main_pay_hd == 0) return refuse("充值活动暂未开启,开启时间请关注官方公告!");
  openGifts(GiftPage::RechargeEvent);
}

void BigPack::openGifts(GiftPage page) {
  if (!idle()) return;
  // Stored before the route changes, as the route itself does not say which page is meant.
  state::ChangePage = static_cast<int>(page);
  play(sound::kClick);
  go(Route::Presents, Transition::None);
}

void BigPack::CDKIsPressed() {
  if (!idle()) return;
  play(sound::kClick);
  above_ = add<GiftCodeInput>({0, 0, 2}, hub);
}

}  // namespace screens::entry
