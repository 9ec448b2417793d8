/*
 * Dresses a prize ring for one box. The constructor adds the pictures of its grade and kind,
 * refresh brings the hint, the prizes and the prayer icon in line with the state, and showStone
 * puts the chosen stone in the icon.
 */
#include "screens/shop/store/box_ring.h"

#include "core/state/shop.h"
#include "core/tables/good.h"
#include "screens/shop/store/shelves.h"

namespace screens::shop {
namespace {

constexpr std::string_view kNoStone = "Thing/qidao.png";

}  // namespace

BoxRing::BoxRing(core::Box box, Callback on_draw)
    : PrizeRing(kButtonY, std::move(on_draw)), prayer_icon_(addSprite(kNoStone, {0, 10, 15})) {
  addSprite(fmt::format("Thing/{}2.png", gradeOf(box).pinyin), {-57, 268, 15});
  addSprite(fmt::format("Thing/box_{}.png", kindOf(box).pinyin), {20, 268, 15});
  addSprite("Thing/qidaobian.png", {0, 10, 16});
}

void BoxRing::refresh() {
  setHint(state::shop_yorn ? "已祈祷,请抽取!" : "可使用祈祷石祈祷,大幅提高获得几率!");
  // Once a prayer is made the icon is left alone, which keeps the stone from showStone in view.
  if (!state::shop_yorn) prayer_icon_.setPicture(kNoStone);
  showPrizes(2);
}

void BoxRing::showStone(int32_t stone) { prayer_icon_.setPicture(core::Good(stone).smallPicture()); }

}  // namespace screens::shop
