/*
 * Puts the shop's questions into a ConfirmBox, while the actions of its buttons arrive with the
 * options.
 */
#include "screens/shop/store/confirmations.h"

#include "screens/shop/store/shelves.h"

namespace screens::shop {
namespace {

constexpr TextStyle kQuestion{.size = 22, .color = kBlack};

}  // namespace

PurchaseDialog::PurchaseDialog(const ConfirmOptions& options, const core::Article& article)
    : ConfirmBox(options) {
  // This is the price that ShopView::BuyIsPressed charges, which may differ from the list price in
  // the row.
  const auto [buyneed, buyneednum] = article.price();
  addLabel("确认购买", kQuestion, {-90, 5, 0, anchor::kBottomLeft});
  addLabel(article.name, {.size = 22, .color = kRed}, {0, 5, 0, anchor::kBottomLeft});
  addLabel("消耗", kQuestion, {-90, -22, 0, anchor::kBottomLeft});
  addSprite(currencyPicture(buyneed), {-26, -9});
  addAtlas(buyneednum, font::kCounter, onScreen(237, 383));
}

BoxDialog::BoxDialog(const ConfirmOptions& options, core::Box box) : ConfirmBox(options) {
  const BoxGrade& grade = gradeOf(box);
  // The grade names both the key and the box, so the two cannot disagree; the row adds only the
  // kind.
  addLabel(fmt::format("确定消耗[{}钥匙]*1\n开启[{}{}箱]", grade.key_word, grade.word, kindOf(box).word),
           kQuestion, {0, 5});
}

}  // namespace screens::shop
