/*
 * Asks the question, leaves both answers to the callbacks it is given, and later announces the
 * yield with the same word for the category.
 */
#include "screens/army/bag/decompose_dialog.h"

#include "core/tables/good.h"

namespace screens::army {
namespace {

constexpr int kGoodYield = 11;
constexpr int kGreatYield = 21;

}  // namespace

DecomposeDialog::DecomposeDialog(int32_t soul, ItemCategory category, Callback confirm, Callback cancel)
    : ConfirmBox({.confirm = std::move(confirm), .cancel = std::move(cancel)}), word_(suffixOf(category)) {
  constexpr TextStyle kStyle{.size = 22, .color = kBlack};
  addLabel(fmt::format("确定分解{}{}?", core::Good(soul).name(), word_), kStyle, {0, 5, 0, anchor::kBottom});
  addLabel(fmt::format("分解后您将获得随机数量的{}石", word_), kStyle, {0, -22, 0, anchor::kBottom});
}

void DecomposeDialog::announce(Node& screen, int stones) const {
  play(sound::kUseItem);
  // 10 stones bring no scroll, 11 to 20 show "20", and 21 or more show "21". The scroll belongs to
  // the screen, so it stays when the dialog closes.
  if (stones >= kGoodYield)
    screen.addArmature("juanzhou", stones >= kGreatYield ? "21" : "20", {kScreenCentre, 30});
  showtip(fmt::format("恭喜主公获得{}石*{}", word_, stones));
}

}  // namespace screens::army
