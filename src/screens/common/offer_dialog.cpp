/*
 * Lays out the dialogs for using or buying an item, with one shared frame of background, prompt
 * and close button. The offer dialog keeps its rows on a separate node above the frame, so they
 * can be replaced while it stays open; the refill dialog is built once. The buttons do no more
 * than call the callbacks they were given, so counting, paying and closing are left to the owner.
 */
#include "screens/common/offer_dialog.h"

namespace screens {
namespace {

constexpr PanelOptions kAboveMenus{.priority = kMenuPriority - 1};
constexpr TextStyle kText{.size = 16, .color = kBlack};
constexpr Face kBuyFace{"Button/bt_purple.png", face::kRow.pressed};
constexpr float kRowPitch = 120;

void addFrame(Node& dialog, std::string_view prompt, Callback close) {
  dialog.addSprites({{"Background/dialogbox440352.png", {0, 43}},
                     {"Title/caozuoqueren.png", {0, 190}},
                     {"Thing/bag_tou.png", {0, 140}}});
  dialog.addLabel(prompt, kText, {0, 140});
  addCloseButton(dialog, {193, 192}, std::move(close));
}

void addRow(Node& row, const Offer& offer) {
  // With none owned the button looks pressed and its caption is grey, but it still calls `use`,
  // which must handle that case.
  row.add<CaptionedButton>({0, 70}, face::kRow.litIf(offer.owned > 0), "Button/shiyong.png", offer.use,
                           CaptionedButton::kWellRaised);
  row.add<CaptionedButton>({140, 70}, kBuyFace, "Button/goumai.png", offer.buy, CaptionedButton::kWellRaised);
  row.addSprites({{"Thing/task_tou.png", {-60, 20}},
                  {"Thing/thing_money.png", {-30, 20}},
                  {offer.picture, {-140, 80}},
                  {"Thing/num_b.png", {-110, 47}}});
  // Anchored at its right end, so that a longer name grows to the left, away from the ingot
  // picture and the price.
  row.addLabel(fmt::format("{},售价:", offer.name), kText, {-44, 20, 0, anchor::kRight});
  row.addAtlas(offer.owned, font::kCounter, {-110, 47, 0, anchor::kCentre});
  row.addAtlas(offer.price, font::kCounter, {5, 12});
}

}  // namespace

OfferDialog::OfferDialog(std::string_view prompt, Callback close) : Panel(kAboveMenus) {
  addFrame(*this, prompt, std::move(close));
}

// Takes a fresh copy of both offers, so call it again when a count or price has changed; the
// numbers on show do not follow by themselves.
void OfferDialog::showOffers(const Offer& small, const Offer& large) {
  rows_.removeChildren();
  addRow(rows_.add(), small);
  addRow(rows_.add({0, -kRowPitch}), large);
}

RefillDialog::RefillDialog(const Refill& refill) : Panel(kAboveMenus) {
  addFrame(*this, refill.prompt, refill.close);
  addSprites({{"Thing/task_tou.png", {0, -15}}, {refill.picture, {0, 50}}, {"Thing/num_b.png", {30, 18}}});
  addLabel(refill.effect, kText, {0, -14});
  addAtlas(refill.owned, font::kCounter, {30, 17, 0, anchor::kCentre});
  // Whether it is lit is the caller's choice and is not derived from `owned`. `close` is copied,
  // not moved, because the close button and the return button both need it.
  add<CaptionedButton>({-105, -75}, face::kLongJade.litIf(refill.lit), "Button/shiyong2.png", refill.use,
                       CaptionedButton::kWellRaised);
  add<CaptionedButton>({105, -75}, face::kLongJade, "Button/fanhui.png", refill.close,
                       CaptionedButton::kWellRaised);
}

}  // namespace screens
