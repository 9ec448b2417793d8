/*
 * Puts into words what a feeding or a star would bring, from the chosen portions and the current
 * record in the state. Nothing is changed or sent here. Each function reads the state afresh, so a
 * text is right only until the record next changes.
 */
#include "screens/growth/strengthen/previews.h"

#include <fmt/core.h>

#include "core/checked.h"
#include "core/state/growth.h"
#include "core/state/shared.h"

namespace screens::growth {

std::string recommendation(const Subject& subject, core::Grade grade) {
  const auto [small, large] = core::itemsToTopLevel(grade, state::s_lv, state::s_cur_exp);
  // The two amounts are alternatives: either so many of the first item or so many of the second.
  return fmt::format("提升至满级推荐使用{}*{}或{}*{}!", subject.experience_items[0].name, small,
                     subject.experience_items[1].name, large);
}

std::string experiencePreview(core::Grade grade, const core::Portions& chosen) {
  if (state::s_lv == core::kTopLevel) return std::string(kAtTopLevel);
  const core::ValueRange gain = core::experienceGain(chosen);
  return fmt::format("升至下一级所需：经验 {}\n本次可提升：经验 {} ~ {}\n消耗军粮：{}",
                     core::experienceToNextLevel(grade, state::s_lv, state::s_cur_exp), gain.min, gain.max,
                     core::feedingRations(chosen));
}

std::string loyaltyPreview(const Subject& subject, const core::Portions& chosen) {
  const int gain = core::loyaltyGain(chosen);
  // The gain is shown in full, but the result is capped at the top. The saturating sum can't
  // overflow before the cap applies.
  return fmt::format("本次可提升:{0} {1}\n结果预览：{0} {2} -> {3}", subject.loyalty_word, gain,
                     state::s_sharp, std::min(core::saturatingAdd(state::s_sharp, gain), core::kTopLoyalty));
}

StarPreview starPreview(const Subject& subject, const core::Good& good) {
  // Only what is famous leaves souls.
  const bool famous = good.grade() == core::Grade::Famous;
  const int stones = core::stonesForStar(good.grade(), state::s_slv);

  std::string text = "冲星预览:";
  if (famous) {
    // Souls are the other way to pay, priced at the stones divided by kStonesPerSoul. s_slv_max is
    // used here as the number of souls held.
    text += fmt::format("{}{}X{}(现有{}个)\n或", good.name(), subject.stone_word,
                        stones / core::kStonesPerSoul, state::s_slv_max);
  }
  text += fmt::format("{}石X{}(现有{}个)\n", subject.stone_word, stones, *subject.stones);
  text += state::s_slv == core::kTopStars ? core::Skill(state::s_skill_tag).name() + " --> ???"
                                          : "五星时可随机领悟技能";
  // Other grades pass 0 souls, so only stones can make them affordable.
  return {text,
          core::affordsStar(good.grade(), state::s_slv, *subject.stones, famous ? state::s_slv_max : 0)};
}

}  // namespace screens::growth
