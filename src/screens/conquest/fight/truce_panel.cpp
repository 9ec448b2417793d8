/*
 * Fills a confirm box with the truce warning and the time left, and hands the two callbacks on as
 * its confirm and cancel actions.
 */
#include "screens/conquest/fight/truce_panel.h"

#include "screens/conquest/fight/pieces.h"

namespace screens::conquest {

TrucePanel::TrucePanel(int seconds_left, Callback attack, Callback close)
    : ConfirmBox({.confirm = std::move(attack),
                  .cancel = std::move(close),
                  .confirm_caption = "Button/zhengfa.png",
                  .frame_at = {0, 50},
                  .title_at = {0, 135},
                  .confirm_at = {-120, -25},
                  .close_at = Point{197, 143}}) {
  // One backing strip lies under each line of text, so these heights must match those of the
  // labels below.
  for (const int y : {85, 55, 25}) addSprite("Thing/bag_tou.png", {0, y});
  addLabel("主公,我军尚在休战中,是否强行出征?", kMessage, {0, 85});
  addSprite("Thing/truce_warning.png", {0, 55});
  addLabel("(在休战中主动攻击其他玩家之后,休战状态会被取消!)", {.size = 17, .color = kRed, .fit = 410},
           {0, 55});
  // Seconds are dropped: 7290 gives 2 hours and 1 minute, and 59 gives 0 and 0. The text is made
  // once and does not count down.
  addLabel(fmt::format("休战剩余时间约为: {}小时{}分", seconds_left / 3600, seconds_left % 3600 / 60),
           kMessage, {0, 25});
}

}  // namespace screens::conquest
