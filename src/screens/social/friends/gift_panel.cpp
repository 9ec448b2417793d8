/*
 * Lets the player give treasures to one sworn brother. The constructor draws the fixed parts, and
 * `overtures` redraws what a tap or a reply can change: power, intimacy, stocks, the tick and the
 * gain. A tap sets `gift_sel_`, the gift button sends the choice through the owning screen, and
 * FriendView calls `overtures` again when FriendView7 is answered. The panel changes no stock
 * itself; it shows what the shared state holds.
 */
#include "screens/social/friends/gift_panel.h"

#include "core/protocol/requests/social.h"
#include "core/rules/friends.h"
#include "core/state/social.h"
#include "core/tables/good.h"
#include "screens/social/friends/intimacy_bar.h"

namespace screens::social {
namespace {

constexpr Picture kLayout[] = {
    {"Background/bg_big474553.png", {0, 50}}, {"Title/shihao.png", {0, 293}},
    {"Thing/bag_tou.png", {0, 244}},          {"Thing/zf_bantour.png", {0, 214}},
    {"Thing/qinmidu.png", {-120, 165}},       {"Thing/tou19126.png", {0, 125}},
    {"Thing/gift_hint.png", {0, 125}},
};
constexpr TextStyle kText{.size = 16, .color = kBlack};
constexpr int kTreasures = std::ssize(core::frienda_f_valuen);
constexpr int kInRow = 4;

// From a treasure's picture.
constexpr Point kToBox{30, 22};
constexpr Point kToStock{30, -30};

// Four to a row, in the panel's own coordinates. Treasure 5 is in column 1 of row 1 and stands at
// {-60, -70}.
Point treasureAt(int treasure) { return {110 * (treasure % kInRow) - 170, 50 - 120 * (treasure / kInRow)}; }

// In view coordinates, around the tick box and not the picture: for treasure 5 from 185 to 235
// across and from 423 to 473 down. It must be changed together with `treasureAt` and `kToBox`.
Zone boxOf(int treasure) {
  const auto left = static_cast<float>(75 + 110 * (treasure % kInRow));
  const float top = treasure < kInRow ? 300 : 423;
  return {.left = left, .right = left + 50, .top = top, .bottom = top + 50};
}

}  // namespace

GiftPanel::GiftPanel(Screen& screen, const core::Name& brother, const Callback& close)
    : screen_(screen), brother_(brother) {
  addSprites(kLayout);
  addLabel("亲密度越高,你的结义兄弟为你提供的战力辅助越高!", kText, {0, 244});
  addLabel("当前战力辅助:", kText, {20, 214, 0, anchor::kRight});
  addLabel("请选择下方一种珍宝", kText, {0, 125});
  for (int treasure = 0; treasure < kTreasures; ++treasure) addTreasure(treasure);

  addCloseButton(*this, {210, 300}, close);
  addDialogButton(*this, "Button/fanhui.png", {0, -175}, close);
  add<CaptionedButton>(
      {140, 159}, face::kRow, "Button/shihao.png", [this] { UpIsPressed1(); }, CaptionedButton::kWellRaised);
  overtures();
}

void GiftPanel::addTreasure(int treasure) {
  const core::Entry entry(core::kFirstTreasureRow + treasure, core::kItemColumn);
  const Point at = treasureAt(treasure);
  addSprite(entry.smallPicture(), at);
  if (state::frienda_num[treasure] < 1) addSprite("Handbook/lock_handbook.png", at);
  addLabel(entry.name(), kText, at - Point{0, 55});
  addSprites({{"Thing/num_b.png", at + kToStock}, {"Button/chono.png", at + kToBox}});
}

// What changes hangs under `values_`, so clearing that one node leaves the fixed pictures in
// place.
void GiftPanel::overtures() {
  values_.removeChildren();
  values_.addAtlas(state::frienda_power, font::kPower, {60, 214, 0, anchor::kCentre});
  addIntimacyBar(values_, {0, 165}, state::frienda_f_value);
  for (int treasure = 0; treasure < kTreasures; ++treasure) {
    values_.addAtlas(state::frienda_num[treasure], font::kCounter,
                     {treasureAt(treasure) + kToStock, 0, anchor::kCentre});
  }
  if (hasChosenOwned()) values_.addSprite("Button/choyes.png", treasureAt(*gift_sel_) + kToBox);
  values_.addLabel(
      fmt::format("(亲密度+ {} /次!)", hasChosenOwned() ? core::frienda_f_valuen[*gift_sel_] : 0), kText,
      {160, 125});
}

// The choice outlives the last piece of its treasure. When the stock falls to 0 the tick goes, the
// gain reads 0 and the button refuses, though `gift_sel_` is still set. The choice is tested
// first, since without one there is no index to read.
bool GiftPanel::hasChosenOwned() const { return gift_sel_ && state::frienda_num[*gift_sel_] > 0; }

void GiftPanel::onScreenTap(Point at) {
  for (int treasure = 0; treasure < kTreasures; ++treasure) {
    if (!boxOf(treasure).contains(at)) continue;
    play(sound::kCheck);
    gift_sel_ = treasure;
    overtures();
  }
}

void GiftPanel::UpIsPressed1() {
  if (screen_.busy()) return;
  if (state::frienda_f_value >= core::kFullIntimacy) return refuse("亲密度已满,无需再赠送宝物!");
  if (!hasChosenOwned()) return refuse("请先选择要赠送的宝物!");
  play(sound::kClick);
  // `gift_sel_` counts from 0 and the request from 1, so the first treasure goes out as 1.
  screen_.ask(request::GiveTreasure{.brother = brother_, .treasure = *gift_sel_ + 1}, state::FriendView7);
  play(sound::kUseItem);
}

}  // namespace screens::social
