/*
 * Checks the growth rules as plain functions of grade, level and stock: the items still needed for
 * the top level, the price of a star, and the books for a skill level.
 */
#include "core/rules/growth.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

namespace core {
namespace {

using testing::ElementsAre;

TEST(GrowthRules, TheRecommendationCoversWhatTheTopLevelLacks) {
  EXPECT_THAT(itemsToTopLevel(Grade::Famous, 49, 0), ElementsAre(19, 1));
  EXPECT_THAT(itemsToTopLevel(Grade::Famous, 48, 2000), ElementsAre(21, 1));
  // 50 is the top level, so nothing is needed.
  EXPECT_THAT(itemsToTopLevel(Grade::Famous, 50, 7), ElementsAre(0, 0));
  // An unknown grade counts as Common and a level below 0 as 0.
  EXPECT_EQ(itemsToTopLevel(Grade{9}, INT_MIN, 0), itemsToTopLevel(Grade::Common, 0, 0));
}

TEST(GrowthRules, AStarTakesStonesOrSouls) {
  constexpr struct {
    Grade grade;
    int stars, stones, souls;
  } kJustEnough[] = {{Grade::Famous, 0, 0, 1}, {Grade::Famous, 4, 30, 2}, {Grade::Fine, 3, 20, 0},
                     {Grade::Fine, 4, 60, 0},  {Grade::Common, 3, 15, 0}, {Grade{7}, 5, 15, 1}};
  for (const auto& [grade, stars, stones, souls] : kJustEnough) {
    EXPECT_TRUE(affordsStar(grade, stars, stones, souls));
    // Each row is the exact price, so one stone fewer must fail although the souls suffice.
    EXPECT_FALSE(affordsStar(grade, stars, stones - 1, souls));
  }
  EXPECT_TRUE(affordsStar(Grade::Famous, 0, INT_MAX, INT_MAX));
}

TEST(GrowthRules, EachSkillLevelTakesMoreBooks) {
  std::vector<int> books;
  // The top level cannot be raised further, so the loop stops before it; nine prices mean a top
  // level of 10.
  for (int level = 1; level < kTopSkillLevel; ++level) books.push_back(booksToRaise(level));
  EXPECT_THAT(books, ElementsAre(5, 30, 50, 70, 90, 110, 130, 160, 200));
}

}  // namespace
}  // namespace core
