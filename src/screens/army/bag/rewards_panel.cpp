/*
 * Builds a row for each reward from its state in `getgift`, and answers a press according to that
 * state. A claim sends the request and at once changes the button, raises the reward's counter and
 * shows a tip, without waiting for the reply. The reply comes under the same flag as the one that
 * opens this page, so the bag then replaces the panel with a new one.
 */
#include "screens/army/bag/rewards_panel.h"

#include "core/protocol/requests/army.h"
#include "core/rules/collection.h"
#include "core/state/army.h"
#include "core/state/growth.h"
#include "core/state/lord.h"
#include "core/state/shop.h"
#include "screens/common/shadowed_label.h"

namespace screens::army {
namespace {

using core::kCollectionRewards;

// Where each reward is counted.
constexpr std::array<int*, kCollectionRewards.size()> kCounters{
    &state::food, &state::xhs_num, &state::mls_num, &state::xqds_num, &state::jys_num};

constexpr TextStyle kRowText{.color = {175, 250, 255}};

}  // namespace

RewardsPanel::RewardsPanel(Screen& bag, Callback close) : bag_(bag) {
  addSprites({{"Background/bg_big474678.png", {240, 420}},
              {"Title/jiangli.png", {240, 728}},
              {"Thing/bag_tou.png", {240, 677}}});
  addLabel("收集完整度奖励,每日0时刷新!", {.color = kBlack}, {240, 677});
  addCloseButton(*this, {451, 733}, std::move(close));
  for (int n = 0; n < std::ssize(kCollectionRewards); ++n) addRow(n);
}

void RewardsPanel::addRow(int n) {
  // True for a claimed reward as well as a ready one, so both have the same background.
  const bool met = state::getgift[n] != core::kCollectionNotMet;
  const bool greatest = n + 1 == std::ssize(kCollectionRewards);
  // Rows go down in steps of 112: the first is at 635, the fifth at 187. With x at 0, the
  // children's x is that of the screen.
  Node& row = add({0, 635 - 112 * n});
  row.addSprite(met ? "Background/task_l.png" : "Background/task_b.png", {240, -31});
  row.addSprite("Thing/thing_lv.png", {60, -1});
  // Row n has n + 1 stars: the third row has them at 103, 130 and 157. The last row takes the
  // other star picture.
  for (int star = 0; star <= n; ++star)
    row.addSprite(greatest ? "Thing/star_r.png" : "Thing/star_y.png", {103 + 27 * star, 0});
  row.add<ShadowedLabel>({53, -45, 0, anchor::kBottomLeft},
                         fmt::format("条件: 收集数量达到{}", kCollectionRewards[n].size), kRowText);
  row.add<ShadowedLabel>({53, -70, 0, anchor::kBottomLeft},
                         fmt::format("奖励: {}", kCollectionRewards[n].words), kRowText);

  const bool ready = state::getgift[n] == core::kCollectionReady;
  auto& button = row.add<CaptionedButton>({374, -35}, face::kRow.litIf(ready),
                                          ready ? "Button/lingqu.png"
                                          : met ? "Button/yilingqu.png"
                                                : "Button/weidacheng.png",
                                          Callback{}, Point{0, 9});
  // Set only now because the callback needs a reference to the finished button, whose pictures a
  // claim changes.
  button.setCallback([this, n, &button] { claim(n, button); });
}

void RewardsPanel::claim(int n, CaptionedButton& button) {
  if (bag_.busy()) return;
  // The state is read at the press, not taken from when the row was drawn. A value other than the
  // three known ones ends quietly at the last test.
  if (state::getgift[n] == core::kCollectionNotMet) return refuse("尚未达成领取条件!");
  if (state::getgift[n] == core::kCollectionClaimed) return refuse("已领取!");
  if (state::getgift[n] != core::kCollectionReady) return;
  play(sound::kGotGeneral);
  bag_.ask(request::CollectionReward{n}, state::UserBagView2);
  button.setPictures(face::kRow.pressed, face::kRow.pressed);
  button.setCaption("Button/yilingqu.png");
  *kCounters[n] = core::saturatingAdd(*kCounters[n], kCollectionRewards[n].reward.count);
  showtip(fmt::format("领取成功!获得{}!", kCollectionRewards[n].words));
}

}  // namespace screens::army
