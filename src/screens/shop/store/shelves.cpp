/*
 * Draws the rows of the shop's lists and ties the ids of goods to their counts in the game state.
 * A box is a row and a column: the row picks its kind and the column its grade, and from these two
 * come its pictures, its words and its promise. Stock is read while a row is built, so the caller
 * has to refresh the table after changeStock for the new count to show.
 */
#include "screens/shop/store/shelves.h"

#include <map>

#include "core/state/lord.h"
#include "core/state/shared.h"
#include "core/state/shop.h"
#include "core/tables/good.h"

namespace screens::shop {
namespace {

using core::Box;

constexpr Color kGrey{155, 155, 155};

// Indexed by the row of a box, so the order matters: row 4 is the weapon box.
constexpr BoxKind kKinds[Box::kRows] = {
    {"蜀将", "蜀国", "shu", "jiang"}, {"魏将", "魏国", "wei", "jiang"},  {"吴将", "吴国", "wu", "jiang"},
    {"群雄", "群雄", "qun", "jiang"}, {"武器", "武器", "wuqi", "wu"},    {"防具", "防具", "fangju", "fang"},
    {"坐骑", "坐骑", "zuoqi", "ju"},  {"饰品", "饰品", "shipin", "shi"},
};

// Indexed by the column, from the best grade to the plainest.
constexpr BoxGrade kGrades[Box::kColumns] = {
    {"名", "ming", "金", "jin", "Thing/shop_red.png"},
    {"良", "liang", "银", "yin", "Thing/shop_blue.png"},
    {"凡", "fan", "铜", "tong", "Thing/shop_gray.png"},
};

constexpr Place corner(int x, int y) { return {x, y, 0, anchor::kBottomLeft}; }

std::string promiseOf(Box box) {
  // The first two columns promise the top grade and the last one the second, and only column 0
  // claims the larger chance. The word order depends on the contents: 蜀国良将 for generals, but 名品武器
  // for equipment.
  const std::string_view best = box.column < 2 ? "名" : "良";
  const std::string_view contents = kindOf(box).contents;
  return fmt::format(
      "必得888军粮,较{}\n几率赠送{}!", box.column == 0 ? "大" : "小",
      box.holdsGenerals() ? fmt::format("{}{}将", contents, best) : fmt::format("{}品{}", best, contents));
}

void addBox(Node& tile, Box box) {
  const BoxKind& kind = kindOf(box);
  const BoxGrade& grade = gradeOf(box);
  tile.addSprite(grade.ground, corner(0, 0));
  tile.addSprite("Thing/box_notes.png", corner(0, 0));
  tile.addSprite(fmt::format("Thing/{}.png", grade.pinyin), corner(10, 223));
  tile.addSprite(fmt::format("Thing/box_{}.png", grade.key_pinyin), corner(27, 122));
  // The upper key belongs to the line of what is needed, the lower one to the line of what is
  // held.
  for (const int y : {93, 62})
    tile.addSprite(fmt::format("Thing/key_{}.png", grade.key_pinyin), corner(54, y));
  tile.addSprite(fmt::format("Thing/box_{}2.png", kind.pinyin), corner(48, 228));
  // These pictures count from 1: the weapon box in column 0 uses bubble_wu1.png.
  tile.addSprite(fmt::format("Thing/bubble_{}{}.png", kind.bubble, box.column + 1), corner(70, 165));
  tile.addLabel("需求:", {.size = 18, .color = kBlack}, corner(10, 95));
  tile.addLabel("现有:", {.size = 18, .color = kBlack}, corner(10, 64));
  tile.addAtlas(1, font::kCounter, {90, 98});
  tile.addAtlas(stockOf(box.key()), font::kCounter, {90, 67});
  tile.addLabel(promiseOf(box), {.size = 15, .color = kGrey}, corner(13, 16));
}

void addDiscount(Node& cell, const core::Article& pack) {
  const int x = core::_TERRACE() == core::Channel::SingleZone ? 255 : 245;
  // What a purchase really takes; addArticleRow has already drawn the list price.
  cell.addAtlas(pack.price().count, font::kCounter, {x, 19, 0, anchor::kBottom});
  cell.addSprite(fmt::format("Thing/zhekou{}.png", pack.tenths), corner(20, 55));
  cell.addSprite("Thing/zhekouxian.png", corner(164, 21));
}

}  // namespace

const BoxKind& kindOf(Box box) { return kKinds[box.row]; }
const BoxGrade& gradeOf(Box box) { return kGrades[box.column]; }

int& stockOf(int32_t id) {
  using namespace core::item;
  using namespace state;
  // The map is built once but holds references, so reads and writes reach the live state. An id
  // without an entry makes at() throw std::out_of_range, so a new item needs a line here before
  // its stock is shown or changed.
  static const std::map<int32_t, int&> stocks{
      {kIngots, money},
      {kRations, food},
      {kGranary, lc_num},
      {kGoldKey, jys_num},
      {kSilverKey, yys_num},
      {kCopperKey, tys_num},
      {kSmallPrayerStone, xqds_num},
      {kLargePrayerStone, dqds_num},
      {kBronzeTruce, xztp_num},
      {kGoldTruce, xzjp_num},
      {kSmallGeneralExp, xlld_num},
      {kLargeGeneralExp, dlld_num},
      {kSmallEquipmentExp, xjps_num},
      {kLargeEquipmentExp, djps_num},
      {kSmallEnergyPill, xyjw_num},
      {kLargeEnergyPill, dyjw_num},
      {kSmallStaminaPill, xhtw_num},
      {kLargeStaminaPill, dhtw_num},
  };
  return stocks.at(id);
}

// A negative amount takes stock away. Whether enough is held is not checked here; BuyIsPressed
// does that before it charges.
void changeStock(int32_t id, int by) { stockOf(id) = core::saturatingAdd(stockOf(id), by); }

std::string_view currencyPicture(int32_t currency) {
  // Any currency other than ingots is drawn as rations.
  return currency == core::item::kIngots ? "Thing/thing_money.png" : "Thing/thing_food.png";
}

void addBoxRow(Node& cell, int row) {
  // Boxes start at 0, 148 and 296. ShopView::tapRow divides by the same width to find the column
  // again, so both must use kBoxWidth.
  for (int column = 0; column < Box::kColumns; ++column)
    addBox(cell.add({kBoxWidth * column, 0}), {row, column});
}

void addArticleRow(Node& cell, const core::Article& article, core::Shelf shelf) {
  cell.addSprite("Background/task_b.png", corner(14, 0));
  cell.addSprite("Button/gouwuche.png", corner(300, 20));
  // An article without a picture of its own borrows the small one of its goods.
  cell.addSprite(article.picture.empty() ? core::Good(article.goods.id).smallPicture() : article.picture,
                 corner(34, 9));
  cell.addAtlas(article.list_price.count, font::kCounter, {189, 19, 0, anchor::kBottom});
  cell.addLabel(article.name, {.size = 20}, corner(133, 70));
  cell.addLabel(article.description, {.size = 18, .color = kGrey}, corner(133, 47));
  cell.addSprite(currencyPicture(article.list_price.id), {146, 28});
  // A pack shows its reduced price where other articles show the stock, so stockOf is not asked
  // about it here.
  if (shelf == core::Shelf::Packs) return addDiscount(cell, article);
  cell.addSprite("Thing/num_b.png", corner(89, 15));
  cell.addAtlas(stockOf(article.goods.id), font::kCounter, {111, 27, 0, anchor::kCentre});
}

}  // namespace screens::shop
