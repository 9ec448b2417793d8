/*
 * Offers the packages and follows one payment at a time through the host. BuyIsPressed starts it
 * and keeps the owning screen busy, and poll waits for a result, shows its tip and frees the
 * screen again. The first-time marks are brought up to date in show, so they change when the page
 * is opened and not when a payment ends.
 */
#include "screens/shop/store/recharge_page.h"

#include "core/state/shop.h"
#include "host/methods.h"

namespace screens::shop {
namespace {

struct Package {
  std::string_view picture;
  Point at;
};

// Matched by index to core::kRechargeAmounts, so the pictures have to stand in the order of the
// amounts.
constexpr std::array<Package, core::kRechargeAmounts.size()> kPackages{{
    {"Thing/yb6.png", {-148, 60}},
    {"Thing/yb3068.png", {0, 60}},
    {"Thing/yb3068.png", {148, 60}},
    {"Thing/yb198328.png", {-148, -137}},
    {"Thing/yb198328.png", {0, -137}},
    {"Thing/yb648.png", {148, -137}},
}};

struct Outcome {
  int result;
  std::string_view tip;
};

constexpr Outcome kOutcomes[] = {
    {1, "充值成功,元宝稍后到账,请耐心等待"},
    {2, "取消购买"},
    {3, "购买失败"},
    {4, "正在执行,不要重复操作"},
    {5, "您还没有登陆,请先登陆"},
    {6, "订单生成失败,请重新提交订单"},
    {7, "如果充值成功,元宝将在稍后到账,请在消息中查收"},
    {8, "订单已提交,充值短信已发送"},
    {9, "订单已提交"},
    {100, "订单信息错误,请重新提交!"},
};

}  // namespace

RechargePage::RechargePage(Screen& screen, Callback close) : screen_(screen) {
  addSprites({{"Background/bg_big474553red.png", {0, 23}},
              {"Title/chongzhi.png", {0, 270}},
              {"Thing/shouchong.png", {0, 197}}});
  addButton("Button/thing_xg.png", "Button/thing_xl.png", {208, 272}, std::move(close));
  for (int i = 0; i < std::ssize(kPackages); ++i) addPackage(i);
}

void RechargePage::show() {
  setVisible(true);
  for (size_t i = 0; i < first_time_marks_.size(); ++i) {
    // A set flag means that the first purchase has been made, whatever its name suggests.
    if (state::isfirstpay[i]) first_time_marks_[i].remove();
  }
}

void RechargePage::addPackage(int index) {
  const int amount = core::kRechargeAmounts[index];
  Node& tile = add(kPackages[index].at);
  // The amount is captured by value, because the local is gone by the time the button is pressed.
  tile.addButton("Button/maiyuanbao1.png", "Button/maiyuanbao2.png", {},
                 [this, amount] { BuyIsPressed(amount); });
  tile.addSprite(kPackages[index].picture, {});
  first_time_marks_[index] = tile.addSprite("Thing/shouchong2.png", {0, -35});
  tile.addSprites({{"Thing/money.png", {-20, 71}}, {"Thing/thing_money.png", {-43, -60}}});
  tile.addAtlas(amount, font::kCounter, {6, 72, 0, anchor::kCentre});
  // The price in yuan stands at the top of the tile, and the ingots it buys at the bottom.
  tile.addAtlas(amount * core::kIngotsPerYuan, font::kPower, {12, -60, 0, anchor::kCentre});
}

void RechargePage::BuyIsPressed(int amount) {
  if (screen_.busy()) return;
  play(sound::kClick);
  // If the host returns false, nothing is pending: the screen stays free and poll returns at once.
  pay_pending_ = host::openUrl(amount);
  screen_.setBusy(pay_pending_);
}

void RechargePage::poll() {
  if (!pay_pending_) return;
  // No answer yet counts as pending, so the question is put again on the next call.
  const int result = host::openUrl2().value_or(host::kPaymentPending);
  if (result == host::kPaymentPending) return;
  for (const Outcome& outcome : kOutcomes) {
    // A result that is not in the table ends the payment without a tip.
    if (outcome.result == result) showtip(outcome.tip);
  }
  pay_pending_ = false;
  screen_.setBusy(false);
}

}  // namespace screens::shop
