/*
 * Moves one label leftwards step by step and replaces it once it has left the window. Text, colour
 * and x are written to the game state first and the label is made from them, so a marquee built on
 * the next screen picks up the same line at the same place. The next line comes from the front of
 * the announcement queue or, when that is empty, from the hints at random.
 */
#include "screens/common/marquee.h"

#include <array>

#include "core/state/marquee.h"

namespace screens {
namespace {

constexpr float kEntryX = 440;
constexpr float kExitX = 70;
constexpr float kSpeed = 0.5F;
constexpr float kY = 767;

constexpr Color kHintColor{255, 250, 220};
constexpr std::array<Color, 3> kAnnouncementColors{{{0, 245, 255}, kGold, {0, 235, 0}}};

constexpr std::array<std::string_view, 20> MyMarquee{
    "将领带兵数量越高在战斗中越容易获得胜利.",
    "军粮过多要使用免战牌,以免被他人掠夺.",
    "每日活动中有很多丰厚的奖励,千万不要错过!",
    "剿逆通关可以获得极其稀有的金钥匙奖励哦!",
    "与结义兄弟的亲密度越高,获得的加成越高哦.",
    "俘虏将为军队提供丰厚的军粮产出,记得去收获哦.",
    "限时竞技中获胜,可获得珍贵的内政令奖励!",
    "功勋可用于购买官职,记得将官职授予你的将士哦.",
    "五星武将可领悟绝技,绝技在战斗中的作用至关重要!",
    "亲,商城中有很多打折的商品哦!",
    "副将的五行搭配将影响到小队的整体战力.",
    "征伐获胜获得的技能书可用于提升技能等级!",
    "获得的物品碎片别忘记合成哦!",
    "在战斗中,防守阵营与攻击阵营都会起到关键的作用!",
    "勤于任务可快速提高军队等级哦.",
    "将领的星级与忠诚度越高,其攻防值越高.",
    "获得的装备别忘了分配给将领提高军队战力哦!",
    "每天征伐同一人超过三次,获得的奖励将减少!",
    "将领技能激活与否,关系到将领的战力高低!",
    "凡将与凡品装备提升后战力也不容小视哦!",
};

void startLine(std::string_view text, Color color) {
  state::MarBuf = text;
  state::MarR = color.r;
  state::MarG = color.g;
  state::MarB = color.b;
  state::MarX = kEntryX;
}

// An empty string at the front means that no announcement waits. Text and colour lie in two
// parallel queues, which must be shifted together, and only after the front has been copied out.
void startNextLine() {
  auto& queue = state::MyMarquee2;
  auto& colors = state::MyMarquee2_color;
  if (queue.front().empty()) return startLine(MyMarquee[randomBelow(MyMarquee.size())], kHintColor);

  startLine(a2u(queue.front()), core::at(kAnnouncementColors, colors.front(), kHintColor));
  std::shift_left(queue.begin(), queue.end(), 1);
  std::shift_left(colors.begin(), colors.end(), 1);
  // Shifting leaves the last string moved from, with unspecified contents; clearing it marks the
  // end of the queue. Its colour can stay, as it is not read while the text is empty.
  queue.back().clear();
}

Color currentColor() {
  return {static_cast<uint8_t>(state::MarR), static_cast<uint8_t>(state::MarG),
          static_cast<uint8_t>(state::MarB)};
}

}  // namespace

Marquee::Marquee() {
  // The label must exist before the action runs, since each step reads its width.
  addLine(state::MarBuf.text().starts_with('0') ? " " : state::MarBuf.text());
  run(act::forever(act::call([this] { Move(); })));
}

// Each line is a label of its own, made as it enters behind the bar's window: its lettering is typeset on
// the decoding threads and shown with it, not in the frame in which it begins.
void Marquee::addLine(std::string_view text) {
  if (line_) line_->remove();
  line_ = &addLabel(text, {.size = 20, .color = currentColor()}, {state::MarX, kY, 0, anchor::kBottomLeft});
}

void Marquee::Move() {
  if (state::MarX < kExitX - line_->size().width) {
    startNextLine();
    addLine(state::MarBuf.text());
  } else {
    state::MarX -= kSpeed;
  }
  line_->setX(state::MarX);
}

}  // namespace screens
