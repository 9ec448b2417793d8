// The screen on which the lord's skills are raised with their books.
#pragma once

#include "engine/table.h"
#include "screens/common/lord_header.h"
#include "screens/common/screen.h"

namespace screens::growth {

class SkillView : public Screen {
 public:
  SkillView();

 private:
  void onShown() override;
  void myUpdate() override;
  void onTap(Point at) override;

  void initvariable();
  void buildCell(Node& cell, int skill) const;
  void updatep();
  void showTab(int tab);
  void tapSkill(int skill);
  void UpIsPressed();

  int skilltab_ = 0;
  int skillrow_ = 0;
  ResourceBar& wealth_ = add<ResourceBar>({0, 0, 2});
  LordHeader& header_ = add<LordHeader>({0, 0, 2});
  Sprite& lit_tab_ = addSprite("", {0, 0, 4});
  Node& details_ = add({0, 0, 4});
  Ref<Table> list_;  // from the first reply on
  Ref<Armature> scrollanim_;
};

}  // namespace screens::growth
