/*
 * Lays out the card for a chosen target once, in the constructor: gains and losses on top, the
 * count of attacks below, then the buttons. It computes little itself; the figures come from the
 * caller and the presses go back through Actions.
 */
#include "screens/conquest/fight/preview_card.h"

namespace screens::conquest {
namespace {

// The three bands carry the hint at 115, the victory's figures at 80 and the defeat's at 45; the
// amounts added in the constructor must keep to these heights.
constexpr Picture kLayout[] = {
    {"Background/dialogbox440352.png", {0, 50}},
    {"Title/zhengfa.png", {0, 196}},
    {"Thing/bag_tou.png", {0, 115}},
    {"Thing/zf_bantour.png", {0, 80}},
    {"Thing/bag_tou.png", {0, 45}},
    {"Thing/thing_exp.png", {-86, 80}},
    {"Thing/thing_food.png", {20, 80}},
    {"Thing/thing_exploit.png", {132, 80}},
    {"Thing/thing_exp.png", {-86, 45}},
    {"Thing/thing_food.png", {20, 45}},
};

}  // namespace

PreviewCard::PreviewCard(const Target& target, const Gains& gains, int lossfood, const Actions& actions) {
  addSprites(kLayout);
  addVersus(*this, target, 150);
  addLabel("战胜等级高,余粮多的对手获得的奖励更为丰富!", kNote, {0, 115});

  addLabel("获胜时:", kNote, {-200, 80, 0, anchor::kLeft});
  addSigned(*this, '+', gains.win_experience, onScreen(172, 478));
  addSigned(*this, '+', target.rations, onScreen(278, 478));
  addSigned(*this, '+', gains.win_merit, onScreen(390, 478));
  addLabel("失败时:", kNote, {-200, 45, 0, anchor::kLeft});
  addSigned(*this, '+', gains.defeat_experience, onScreen(172, 443));
  // lossfood must arrive unreduced, since the tenth is taken here: 250 becomes 25. The gains were
  // already cut by estimateGains() and are printed as they are.
  addSigned(*this, '-', target.wornOut() ? lossfood / 10 : lossfood, onScreen(278, 443));

  addLabel(fmt::format("已征伐 {} {}次!{}\n获胜后有几率获得物品奖励!", a2u(target.name), target.attacks,
                       target.wornOut() ? " (已超过3次奖励和惩罚降为10%)" : ""),
           {.size = 16, .color = kBlack, .fit = 410}, {onScreen(240, 410), 0, anchor::kTop});

  addCloseButton(*this, {195, 199}, actions.close);
  add<CaptionedButton>({-142.5, -81}, face::kWide, "Button/zhengfa.png", actions.attack);
  add<CaptionedButton>({0, -81}, face::kWide, "Button/toudiao.png", actions.steal);
  add<CaptionedButton>({142.5, -81}, face::kWide, "Button/fanhui.png", actions.close);
}

}  // namespace screens::conquest
