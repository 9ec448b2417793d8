/*
 * Looks up the name and the small picture of a reward id: the three currencies are matched first,
 * 0 gives an empty string, and other ids go to `core::Good`.
 */
#include "screens/common/reward_names.h"

#include "core/tables/good.h"
#include "core/tables/items.h"

namespace screens {

using namespace core::item;

std::string rewardName(int32_t id) {
  if (id == kRations) return "军粮";
  if (id == kMerit) return "功勋";
  if (id == kIngots) return "元宝";
  return id == 0 ? "" : core::Good(id).name();
}

std::string rewardPicture(int32_t id) {
  if (id == kRations) return "Thing/junliang.png";
  if (id == kMerit) return "Thing/gongxun.png";
  if (id == kIngots) return "Thing/yuanbao.png";
  return id == 0 ? "" : core::Good(id).smallPicture();
}

}  // namespace screens
