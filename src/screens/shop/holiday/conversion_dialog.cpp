/*
 * Asks the lord to confirm a change of element. The dialog spells out the good before and after,
 * what a duplicate would yield and what is lost; it changes nothing itself and reports the choice
 * through its two callbacks.
 */
#include "screens/shop/holiday/conversion_dialog.h"

#include "core/rules/units.h"

namespace screens::shop {

std::string nameWithElement(const core::Good& good, core::Element element) {
  return fmt::format("{}({})", good.name(), core::elementName(element));
}

// A famous good yields one soul of its own name; others yield soul stone fragments, 3 for a fine
// one and 1 for the rest. The soul is 魔灵 for equipment and 星魂 for a general, so a fine general
// reads 星魂石碎片*3.
std::string duplicateNotice(const core::Good& good, core::Element target) {
  const std::string_view soul = good.isEquipment() ? "魔灵" : "星魂";
  const std::string gain = good.grade() == core::Grade::Famous
                               ? fmt::format("{}{}*1", good.name(), soul)
                               : fmt::format("{}石碎片*{}", soul, good.grade() == core::Grade::Fine ? 3 : 1);
  return fmt::format("如果{}已存在,将获得{}!", nameWithElement(good, target), gain);
}

ConversionDialog::ConversionDialog(const core::Good& good, core::Element target, Callback confirm,
                                   const Callback& cancel) {
  addSprites({{"Background/dialogbox440238.png", {0, 0}},
              {"Title/zhuyi.png", {0, 86}},
              {"Thing/zf_bantour.png", {0, 40}},
              {"Thing/zf_bantour.png", {0, 10}},
              {"Thing/kuantiaol.png", {0, -26}},
              {"Thing/warning_band.png", {0, -26}}});
  constexpr Point kRaised = CaptionedButton::kWellRaised;
  add<CaptionedButton>({-116, -82}, face::kRow, "Button/queding2.png", std::move(confirm), kRaised);
  add<CaptionedButton>({116, -82}, face::kRow, "Button/fanhui2.png", cancel, kRaised);
  // The close mark shares the callback of the back button, which is why `cancel` is copied twice
  // while `confirm`, used once, is moved.
  addCloseButton(*this, {194, 92}, cancel);

  const auto addLine = [this](std::string_view text, int y, int size, Color color = kBlack) {
    addLabel(text, {.size = size, .color = color, .fit = 396}, {0, y});
  };
  const std::string current = nameWithElement(good, good.element());
  addLine(fmt::format("主公,确定将{}转换为{}?", current, nameWithElement(good, target)), 40, 18);
  addLine(duplicateNotice(good, target), 10, 16);
  addLine("转换完成后所有属性将恢复初始值!", -16, 16);
  addLine(current + "将消失!", -37, 20, kRed);
}

}  // namespace screens::shop
