/*
 * Builds the closing panel of the boss event from the values that state holds when it is
 * constructed. Comparing the lord's name with the winner's decides whether the final blow was his
 * own, and that one answer picks the background, the close button and the wording of the message.
 */
#include "screens/events/boss/boss_result.h"

#include "core/rules/units.h"
#include "core/state/events.h"
#include "core/state/lord.h"
#include "core/tables/good.h"

namespace screens::events {
namespace {

// A general or a piece of equipment that its winner had already is turned into the counted reward.
std::string message(bool own_blow) {
  // A count of 0 is tested first, so the ids and the winner's name play no part then.
  const int count = state::boss_g_number;
  if (count == 0) return "黄巾军整军撤退!";

  const core::Good single(state::boss_g_res_id1);
  const core::Good counted(state::boss_g_res_id2);
  const std::string_view element = core::elementName(single.element());
  if (!own_blow) {
    return a2u(state::boss_g_nick) + (single.id() != 0
                                          ? fmt::format("最终击退敌军,获得{}({})X1!", single.name(), element)
                                          : fmt::format("最终击退敌军,获得{}X{}!", counted.name(), count));
  }
  // An id of 0 means there is no reward of that sort. With both ids set and a count of 5, the text
  // names the single thing and then the 5 pieces it was turned into.
  if (single.id() == 0) return fmt::format("成功击杀!获得{}X{}!", counted.name(), count);
  if (counted.id() == 0) return fmt::format("成功击杀!获得{}({})X1!", single.name(), element);
  return fmt::format("成功击杀!获得{}({})X1!(转化为{}X{})", single.name(), element, counted.name(), count);
}

}  // namespace

BossResult::BossResult(const Callback& close) {
  const bool own_blow = state::name == state::boss_g_nick;
  addSprites({{own_blow ? "Background/dialogbox440238r.png" : "Background/dialogbox440238.png", {0, 0}},
              {"Title/dazhanjiesu.png", {0, 86}},
              {"Thing/boss_re.png", {-40, -13}},
              {"Thing/bag_tou.png", {0, 40}}});
  add<CaptionedButton>({0, -83}, face::kRow, "Button/queding2.png", close, CaptionedButton::kWellRaised);
  addButton(own_blow ? "Button/thing_xg.png" : "Button/thing_x.png", "Button/thing_xl.png", {194, 92}, close);
  addAtlas(state::boss_g_zhan_g, font::kPower, {40, 4, 0, anchor::kLeft});
  addAtlas(state::boss_g_rank, font::kLevel, {5, -30, 0, anchor::kLeft});
  addLabel(message(own_blow), {.size = 17, .color = kBlack, .fit = 410}, {0, 40});
}

}  // namespace screens::events
