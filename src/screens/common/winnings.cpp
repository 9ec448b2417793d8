/*
 * Turns the numbers that a reply left in the game state into a `Winnings`, and that into a
 * sentence for the player. `lastWinnings` picks the fields to read by the source, and
 * `congratulation` picks its words by it, so both need the same one.
 */
#include "screens/common/winnings.h"

#include <fmt/core.h>

#include "core/checked.h"
#include "core/rules/units.h"
#include "core/state/conquest.h"
#include "core/state/shared.h"
#include "core/tables/good.h"

namespace screens {
namespace {

using core::Grade;

Winnings cityTaskWinnings() {
  // Without a general, `task_res` is the id of an item; with one, it only marks him as a
  // duplicate.
  if (state::task_hero == 0) return {state::task_res, RewardKind::Item};
  const int pieces = core::Good(state::task_hero).grade() == Grade::Fine ? 3 : 1;
  return {state::task_hero, RewardKind::General, state::task_res != 0, pieces};
}

std::string arrival(RewardSource source, RewardKind kind, const std::string& title) {
  // These two sources have one wording each, whatever the kind.
  if (source == RewardSource::CityTask) return title + "仰慕主公已久,前来投奔";
  if (source == RewardSource::Lair) return "我军获得了" + title;
  switch (kind) {
    case RewardKind::General: return "我军内臣寻访到" + title;
    case RewardKind::Weapon: return "我军工匠打造出" + title;
    case RewardKind::Armour: return "我军工匠缝制出" + title;
    default: return "我军内臣进购到" + title;
  }
}

}  // namespace

RewardKind rewardKindOf(int32_t id) {
  using enum RewardKind;
  const core::Good good(id);
  if (good.isGeneral()) return General;
  // Sub-kinds count from 1: 1 is a weapon, 4 a jewel.
  return good.isEquipment() ? core::at(std::array{Weapon, Armour, Mount, Jewel}, good.subKind() - 1)
                            : Unknown;
}

Winnings lastWinnings(RewardSource source) {
  using state::inter_id1, state::inter_id2;
  if (source == RewardSource::CityTask) return cityTaskWinnings();
  // A lair may give an item alone, whose id is then in `inter_id2`. In the other cases a nonzero
  // `inter_id2` only marks a duplicate.
  if (source == RewardSource::Lair && inter_id1 == 0 && inter_id2 != 0) return {inter_id2, RewardKind::Item};
  return {inter_id1, rewardKindOf(inter_id1), inter_id2 != 0, state::inter_numer};
}

std::string congratulation(RewardSource source, const Winnings& won) {
  const core::Good good(won.id);
  // A duplicate of unknown kind gets no text, as the wording below has to tell a general from
  // equipment.
  if (good.rawName().empty() || (won.duplicate && won.kind == RewardKind::Unknown)) return "";
  if (won.kind == RewardKind::Item) return fmt::format("恭喜主公,我军获得了{}*1", good.name());

  const std::string title = fmt::format("{}（{}）", good.name(), core::elementName(good.element()));
  std::string news = fmt::format("恭喜主公,{}!", arrival(source, won.kind, title));
  if (!won.duplicate) return news;

  const bool general = won.kind == RewardKind::General;
  const std::string owned = general ? title + "已在我军中效命" : "我军已配备" + title;
  // A famous duplicate gives one soul and `pieces` is not read, except from a lair, where it gives
  // pieces like the others: with `pieces` at 3, the text ends in "*3".
  const std::string gain = good.grade() == Grade::Famous && source != RewardSource::Lair
                               ? good.name() + (general ? "星魂*1" : "魔灵*1")
                               : (general ? "星魂碎片*" : "魔灵碎片*") + std::to_string(won.pieces);
  return fmt::format("{}\n{},获得{}", news, owned, gain);
}

}  // namespace screens
