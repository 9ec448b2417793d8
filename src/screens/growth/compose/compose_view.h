// The screen on which shards are put together into items.
#pragma once

#include "core/rules/growth.h"
#include "engine/table.h"
#include "screens/common/screen.h"

namespace screens::growth {

class ComposeView : public Screen {
 public:
  ComposeView();

 private:
  void onShown() override;
  void myUpdate() override;
  void onTap(Point at) override;

  void initdrag();
  void buildRecipe(Node& cell, int recipe);
  void showResult();
  void GoIsPressed(int recipe);

  // A refusal is a reply like any other: only these tell it from a success.
  std::array<int, core::kRecipes> results_before_{};
  Ref<Table> composetable_;
  Ref<Armature> resultanim_;
};

}  // namespace screens::growth
