#include "screens/shop/store/stone_dialog.h"

#include "core/send.h"
#include "core/state/lord.h"
#include "core/tables/good.h"
#include "screens/shop/store/shelves.h"

namespace screens::shop {
namespace {

constexpr TextStyle kText{.size = 16, .color = kBlack};
constexpr Point kCaptionLift{0, 8};
constexpr float kRowPitch = 120;

// The stones stand in other rows of the props on one channel.
int32_t codeOf(Stone stone) { return core::propCode(itemOf(stone), core::_TERRACE()); }
const core::Article& articleOf(Stone stone) { return *core::articleOf(codeOf(stone), core::_TERRACE()); }

}  // namespace

int32_t itemOf(Stone stone) {
  return stone == Stone::Small ? core::item::kSmallPrayerStone : core::item::kLargePrayerStone;
}

StoneDialog::StoneDialog(StoneOptions options) : options_(std::move(options)) {
  addSprites({{"Background/dialogbox440352.png", {0, 43}},
              {"Title/caozuoqueren.png", {0, 190}},
              {"Thing/bag_tou.png", {0, 140}}});
  addLabel("主公,请选择需要使用的祈祷石.", kText, {0, 140});
  addCloseButton(*this, {193, 192}, options_.close);
  showRows();
}

void StoneDialog::showRows() {
  rows_.removeChildren();
  addRow(rows_.add(), Stone::Small);
  addRow(rows_.add({0, -kRowPitch}), Stone::Large);
}

void StoneDialog::addRow(Node& row, Stone stone) {
  const core::Article& article = articleOf(stone);
  const int owned = stockOf(itemOf(stone));
  const Face use{owned > 0 ? face::kRow.normal : face::kRow.pressed, face::kRow.pressed};
  const Face buy{"Button/bt_purple.png", face::kRow.pressed};
  row.add<CaptionedButton>(
      {0, 70}, use, "Button/shiyong.png", [this, stone] { YongIsPressed(stone); }, kCaptionLift);
  row.add<CaptionedButton>(
      {140, 70}, buy, "Button/goumai.png", [this, stone] { MaiIsPressed(stone); }, kCaptionLift);
  row.addSprites({{"Thing/task_tou.png", {-60, 20}}, {"Thing/thing_money.png", {-18, 20}}});
  row.addSprite(core::Good(itemOf(stone)).smallPicture(), {-140, 80});
  row.addSprite("Thing/num_b.png", {-110, 47});
  row.addAtlas(owned, font::kCounter, {-110, 47, 0, anchor::kCentre});
  row.addLabel(fmt::format("{},售价:", article.name), kText, {-40, 20, 0, anchor::kRight});
  row.addAtlas(article.price().count, font::kCounter, {5, 12});
}

void StoneDialog::MaiIsPressed(Stone stone) {
  const int price = articleOf(stone).price().count;
  if (state::money < price) return refuse("元宝不足,请充值!");
  play(sound::kClick);
  state::money -= price;
  changeStock(itemOf(stone), 1);
  core::send(request::Buy{codeOf(stone)});
  showRows();
  options_.on_bought();
}

void StoneDialog::YongIsPressed(Stone stone) {
  if (stockOf(itemOf(stone)) < 1)
    return refuse(stone == Stone::Small ? "暂无小祈祷石,购买后使用!" : "暂无大祈祷石,购买后使用!");
  play(sound::kClick);
  options_.use(stone);
}

}  // namespace screens::shop
