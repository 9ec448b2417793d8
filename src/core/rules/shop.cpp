/*
 * Holds the price lists of two shelves and finds articles in them by code or by item. The single
 * zone has lists of its own, filtered and repriced from the same tables. Both lookups go through
 * `articles`, so a code counts rows on the channel's own shelf, and one code can mean different
 * articles on different channels.
 */
#include "core/rules/shop.h"

#include <algorithm>
#include <vector>

#include "core/checked.h"

namespace core {
namespace {

using namespace item;

// The order sets the codes: the silver key in row 2 is 102. On the single zone, which drops the
// granary above it, it is 101. A row put in between moves the codes of those after it.
constexpr Article kProps[] = {
    {"粮仓X1", {kGranary}, {kRations, 15000}, "储备15000军粮"},
    {"金钥匙X1", {kGoldKey}, {kIngots, 298}, "开启名品箱"},
    {"银钥匙X1", {kSilverKey}, {kIngots, 88}, "开启良品箱"},
    {"铜钥匙X1", {kCopperKey}, {kIngots, 18}, "开启凡品箱"},
    {"小祈祷石X1", {kSmallPrayerStone}, {kIngots, 188}, "灵验的祈祷石"},
    {"大祈祷石X1", {kLargePrayerStone}, {kIngots, 888}, "极为灵验的祈祷石"},
    {"休战铜牌X1", {kBronzeTruce}, {kRations, 1200}, "休战1小时"},
    {"休战金牌X1", {kGoldTruce}, {kIngots, 35}, "休战12小时"},
    {"小历练魄X1", {kSmallGeneralExp}, {kRations, 100}, "将领升级普通精魄"},
    {"大历练魄X1", {kLargeGeneralExp}, {kRations, 8000}, "将领升级珍贵精魄"},
    {"小养成魄X1", {kSmallEquipmentExp}, {kRations, 100}, "装备升级普通精魄"},
    {"大养成魄X1", {kLargeEquipmentExp}, {kRations, 8000}, "装备升级珍贵精魄"},
    {"小养精丸X1", {kSmallEnergyPill}, {kIngots, 16}, "精力值+50%"},
    {"大养精丸X1", {kLargeEnergyPill}, {kIngots, 30}, "精力值+100%"},
    {"小活体丸X1", {kSmallStaminaPill}, {kIngots, 16}, "体力值+50%"},
    {"大活体丸X1", {kLargeStaminaPill}, {kIngots, 30}, "体力值+100%"},
};

// The list price is for the whole pack, before the tenths: ten gold keys cost 2980 * 9 / 10 = 2682
// ingots. The rations name an empty gift only to reach the picture after it.
constexpr Article kPacks[] = {
    {"金钥匙X10", {kGoldKey, 10}, {kIngots, 2980}, "赠送星魂石X10", 9, {kStarSoulStone, 10}},
    {"银钥匙X10", {kSilverKey, 10}, {kIngots, 880}, "赠送星魂石X3", 9, {kStarSoulStone, 3}},
    {"铜钥匙X10", {kCopperKey, 10}, {kIngots, 180}, "赠送星魂石X1", 9, {kStarSoulStone, 1}},
    {"小祈祷石X10", {kSmallPrayerStone, 10}, {kIngots, 1880}, "赠送魔灵石X6", 9, {kDemonSpiritStone, 6}},
    {"大祈祷石X10", {kLargePrayerStone, 10}, {kIngots, 8880}, "赠送魔灵石X30", 9, {kDemonSpiritStone, 30}},
    {"小养精丸X10", {kSmallEnergyPill, 10}, {kIngots, 160}, "精力值+50%", 7},
    {"大养精丸X10", {kLargeEnergyPill, 10}, {kIngots, 300}, "精力值+100%", 7},
    {"小活体丸X10", {kSmallStaminaPill, 10}, {kIngots, 160}, "体力值+50%", 7},
    {"大活体丸X10", {kLargeStaminaPill, 10}, {kIngots, 300}, "体力值+100%", 7},
    {"一担谷物X1", {kRations, 2800}, {kIngots, 20}, "获得2800军粮", 3, {0, 0}, "Thing/yidanguwu.png"},
    {"十担谷物X1", {kRations, 30000}, {kIngots, 200}, "获得30000军粮", 3, {0, 0}, "Thing/shidanguwu.png"},
    {"小历练魄X30", {kSmallGeneralExp, 30}, {kRations, 3000}, "将领升级普通精魄", 9},
    {"小养成魄X30", {kSmallEquipmentExp, 30}, {kRations, 3000}, "装备升级普通精魄", 9},
    {"大历练魄X10", {kLargeGeneralExp, 10}, {kRations, 80000}, "将领升级珍贵精魄", 9},
    {"大养成魄X10", {kLargeEquipmentExp, 10}, {kRations, 80000}, "装备升级珍贵精魄", 9},
};

// The single zone sells neither rations nor the small experience items, and asks more rations for the rest.
std::vector<Article> forSingleZone(std::span<const Article> shelf) {
  constexpr int kTrucePrice = 2000;
  constexpr int kLargeExpPrice = 10000;
  std::vector<Article> sold;
  // A copy, so that the new prices leave the shared table alone.
  for (Article article : shelf) {
    const auto [id, count] = article.goods;
    if (id == kGranary || id == kRations || id == kSmallGeneralExp || id == kSmallEquipmentExp) continue;
    if (id == kBronzeTruce) article.list_price.count = kTrucePrice * count;
    // Times the count, because a pack lists its total. Ten large ones list at 100000 rations, and
    // the pack's nine tenths still apply, which makes 90000.
    if (id == kLargeGeneralExp || id == kLargeEquipmentExp) article.list_price.count = kLargeExpPrice * count;
    sold.push_back(article);
  }
  return sold;
}

}  // namespace

std::span<const Article> articles(Shelf shelf, Channel channel) {
  using List = std::span<const Article>;
  // Built once, on the first call, and kept until the program ends, so the spans and the pointers
  // from `articleOf` stay valid.
  static const std::vector<Article> single_zone_props = forSingleZone(kProps);
  static const std::vector<Article> single_zone_packs = forSingleZone(kPacks);
  const bool single_zone = channel == Channel::SingleZone;
  if (shelf == Shelf::Props) return single_zone ? List(single_zone_props) : kProps;
  if (shelf == Shelf::Packs) return single_zone ? List(single_zone_packs) : kPacks;
  // The boxes, and a number that is no shelf, have no articles here.
  return {};
}

const Article* articleOf(int32_t code, Channel channel) {
  // Code 205 is row 5 of the packs. A negative code leads to the boxes or to no shelf, so it ends
  // as null.
  const std::span<const Article> shelf = articles(Shelf{code / 100}, channel);
  return inRange(shelf, code % 100) ? &shelf[code % 100] : nullptr;
}

int32_t propCode(int32_t item, Channel channel) {
  const std::span<const Article> props = articles(Shelf::Props, channel);
  // Only the props are searched, so an item sold just in packs gives 0. No prop has that code, as
  // theirs start at 100.
  const auto found = std::ranges::find(props, item, [](const Article& article) { return article.goods.id; });
  return found == props.end() ? 0 : articleCode(Shelf::Props, static_cast<int>(found - props.begin()));
}

}  // namespace core
