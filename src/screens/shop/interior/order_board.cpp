/*
 * Shows the column of orders and the details of the chosen one. The choice is kept in order_slot_,
 * which choose sets, first to 0 in the constructor, and which slot and prizeKind read. A tap is
 * turned into a slot by slotAt, and the caller hands that to choose.
 */
#include "screens/shop/interior/order_board.h"

namespace screens::shop {
namespace {

struct Order {
  std::string_view marker;
  std::string_view picture;
  std::string_view title;
  std::string_view description;
};

constexpr Order kOrders[] = {
    {"Button/red1.png", "Background/p1.png", "Thing/n_1.png",
     "请主公政令内臣,周省四方,\n观政听谣,寻访贤能之士。"},
    {"Button/red2.png", "Background/p2.png", "Thing/n_2.png",
     "请主公政令百姓,春夏耕耘,\n秋冬收藏,扩充军粮储备。"},
    {"Button/red2.png", "Background/p3.png", "Thing/n_3.png",
     "请主公政令工匠,搜寻珍材,\n锻造兵器,加强将士军备。"},
    {"Button/red2.png", "Background/p4.png", "Thing/n_4.png",
     "请主公政令工匠,搜寻珍材,\n缝制衣甲,加强将士军备。"},
    {"Button/red2.png", "Background/p5.png", "Thing/n_5.png",
     "请主公政令内臣,寻访四方,\n进购良驹,加强将士军备。"},
    {"Button/red3.png", "Background/p6.png", "Thing/n_6.png",
     "请主公政令内臣,探寻八方,\n进购宝物,加强将士军备。"},
};

constexpr Zone kColumn{.right = 122, .top = 272, .bottom = 633};
constexpr int kFirstRowTop = 273;
constexpr int kRowHeight = 60;

}  // namespace

OrderBoard::OrderBoard() {
  addSprites({{"Background/interior_bg.png", {240, 366, 1}}, {"Button/nei.png", {70, 346, 3}}});
  choose(0);
}

std::optional<int> OrderBoard::slotAt(Point at) {
  if (!kColumn.contains(at)) return std::nullopt;
  // Tap heights grow downwards: at 400 the sum is 127 / 60, a little over 2, which is slot 2.
  return core::toInt((at.y - kFirstRowTop) / kRowHeight);
}

RewardKind OrderBoard::prizeKind() const {
  using enum RewardKind;
  // Follows the order of kOrders, so the two lists must change together: slot 2 gives Weapon and
  // slot 4 Mount.
  return core::at(std::array{General, Jewel, Weapon, Armour, Mount, Jewel}, order_slot_);
}

void OrderBoard::choose(int slot) {
  const Order order = core::at(kOrders, slot);
  order_slot_ = slot;
  marker_.setPicture(order.marker);
  // Positions grow upwards, unlike tap heights, hence the subtraction: slot 0 lies at 497 and slot
  // 2 at 377.
  marker_.setPosition({70, 497 - kRowHeight * slot});
  picture_.setPicture(order.picture);
  title_.setPicture(order.title);
  description_.setText(order.description);
}

}  // namespace screens::shop
