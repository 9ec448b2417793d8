/*
 * Checks the figures shown for a unit and the table of posts, also with numbers that no real unit
 * has. The posts are looked up both by id and by place, and the two ways must agree.
 */
#include "core/rules/units.h"

#include <gtest/gtest.h>

#include <climits>

#include "core/rules/posts.h"

namespace core {
namespace {

// The fill runs from 0 to 36. At level 9 a Fine unit shows 35 for 67 points and 36 from 68 on;
// negative experience or an unknown grade gives 0.
TEST(UnitRules, TheExperienceBarStaysInItsWindow) {
  const struct {
    Grade grade;
    int level, experience, fill;
  } cases[] = {
      {Grade::Fine, 9, 30, 15},      {Grade::Fine, 9, 67, 35},     {Grade::Fine, 9, 68, 36},
      {Grade::Fine, 1, 1, 18},       {Grade::Common, 4, 5, 13},    {Grade::Famous, 1, 1, 12},
      {Grade::Famous, 50, 0, 36},    {Grade{4}, 9, 30, 0},         {Grade::Fine, 9, -5, 0},
      {Grade::Fine, 9, INT_MAX, 36}, {Grade::Fine, INT_MIN, 5, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(experienceFill(c.grade, c.level, c.experience), c.fill) << c.level << " " << c.experience;
  }
}

TEST(UnitRules, FiguresHoldForAnyNumbers) {
  EXPECT_EQ(combatValue({100, 120}, {80, 90}, 3000), 319);
  // Sums of these inputs exceed an int, so the result must not be computed in one.
  EXPECT_EQ(combatValue({INT_MAX, INT_MAX}, {INT_MAX, INT_MAX}, INT_MAX), 644245094);
  EXPECT_EQ(skillBonus(43, 3), 30);
  EXPECT_EQ(skillBonus(46, 3), 0);
}

TEST(PostRules, IdsAndPlacesNameTheSamePosts) {
  EXPECT_EQ(allPosts().size(), 102U);
  for (const Post& post : allPosts()) EXPECT_EQ(postAt(post.tier(), post.side(), post.slot()).id, post.id);
  // Index 121 is beyond the 102 posts, so an index is not a position in allPosts().
  EXPECT_EQ(postById(1702).index(), 121);
  EXPECT_EQ(postById(2101).index(), 10);
  EXPECT_EQ(postById(2710).cost, 190);
  EXPECT_EQ(postById(2710).bonusText(), "防御: 200");
  for (const int id : {0, -1701, 2307, 1721, 1801, 3101}) EXPECT_FALSE(postById(id)) << id;
  EXPECT_FALSE(postAt(7, PostSide::Civil, 0));
  EXPECT_FALSE(postAt(0, PostSide::Civil, 100));
}

}  // namespace
}  // namespace core
