/*
 * Raises skills with books and checks that tabs and list keep their place. The fixture starts a
 * game before each test, so server().lord() can be prepared ahead of opening the screen.
 */
#include "core/protocol/requests/growth.h"
#include "practice_server/zone.h"
#include "support/journey.h"

namespace {

namespace item = core::item;

constexpr engine::Point kRaise{240, 671};

class Skills : public Journey {
 protected:
  void SetUp() override { start(); }
  practice::Lord& lord() { return server().lord(); }
  size_t requests() { return server().received<request::RaiseSkill>().size(); }
};

TEST_F(Skills, BooksRaiseASkillOnceForEachScroll) {
  lord().army.skillLevels[2] = 2;
  // Tops the stock up to exactly 80 books, which two raises from level 2 to 4 use up.
  lord().give({item::skillBook(2), 80 - lord().count(item::skillBook(2))});
  startOn("SkillView");
  tap(core::Skill(2).smallPicture());
  shot("skills");
  tap(kRaise);
  EXPECT_TRUE(shows(core::Skill(2).description() + "21%"));
  tap(kRaise);
  // The second tap sent nothing; it has to wait for the scroll to end.
  EXPECT_EQ(requests(), 1U) << "while the scroll plays";

  game().wait(2);
  tap(kRaise);
  EXPECT_EQ(lord().army.skillLevels[2], 4);
  EXPECT_EQ(lord().count(item::skillBook(2)), 0);
  tap(kRaise);
  EXPECT_EQ(lastTip(), "主公,技能书数量不足,无法提升!");
}

TEST_F(Skills, ATabSelectsItsFirstSkillAndTheListStaysWhereItWasTapped) {
  lord().army.skillLevels[43] = 10;
  startOn("SkillView");
  drag({420, 360}, {44, 360});
  tap(core::Skill(6).smallPicture());
  EXPECT_TRUE(shows("现有: " + core::Skill(6).name()));
  EXPECT_FALSE(shows(core::Skill(0).smallPicture()));

  tap({414, 265});
  shot("skills-top");
  EXPECT_TRUE(shows(core::Skill(45).smallPicture()));
  // Skill 43, set to the top level above, is the tab's first, so the client refuses without a
  // request.
  tap(kRaise);
  EXPECT_EQ(lastTip(), "该技能已升至满级!不可升级!");
  EXPECT_EQ(requests(), 0U);
  tap({451, 192});
  EXPECT_EQ(screen(), "MainView");
}

}  // namespace
