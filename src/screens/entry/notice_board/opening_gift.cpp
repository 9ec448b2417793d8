/*
 * Shows two prizes side by side, read from state::shop_res_id once, at construction: entry 1 is
 * today's and entry 2 the next. The state must therefore be filled before the panel is opened.
 */
#include "screens/entry/notice_board/opening_gift.h"

#include "core/state/shared.h"
#include "core/tables/good.h"
#include "screens/common/prize_ring.h"
#include "screens/common/shadowed_label.h"

namespace screens::entry {
namespace {

constexpr Point kToday{-125, -17};
constexpr Point kNext{125, -17};
constexpr Point kElementOffset{-35, 32};

}  // namespace

OpeningGift::OpeningGift() : Panel({.dims = false}) {
  const int32_t today = state::shop_res_id[1];
  const int32_t next = state::shop_res_id[2];

  addFullDimming(*this);
  addSprite("Background/kaifusongli.png", {});
  addLabel("开服巨献,史无前例!连续登陆领取名将名器!", {.size = 18, .color = kBlack}, {0, 100});

  addPrizeTile(*this, today, kToday, kElementOffset);
  addName(core::Good(today).name(), kToday.x, -1);
  // Zero means that no item follows. The picture here and the name below both test for it, so that
  // 0 is never looked up as an item.
  if (next == 0) {
    addSprite("Thing/gift.png", kNext);
  } else {
    addPrizeTile(*this, next, kNext, kElementOffset);
  }
  addName(next == 0 ? "幸运转盘" : core::Good(next).name(), kNext.x, 1);
}

// The shadow falls to the left for -1 and to the right for 1, which mirrors the two names.
void OpeningGift::addName(std::string_view name, int x, int shadow_x) {
  add<ShadowedLabel>({x, 60}, name, TextStyle{.size = 18}, Shadow{.offset = {shadow_x, 1}});
}

}  // namespace screens::entry
