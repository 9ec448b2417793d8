/*
 * Loads the baked tables through the engine's own file lookup and checks them against each other
 * and against the pictures. One test walks the lists of generals, equipment and items and then the
 * skills; the other pins particular ids to their names. They guard against tables and pictures
 * that load but do not belong together.
 */
#include "core/tables/tables.h"

#include <gmock/gmock.h>

#include "core/tables/good.h"
#include "engine/files.h"

namespace {

using namespace core;
using testing::HasSubstr;

class BakedTables : public testing::Test {
 protected:
  // An ASSERT that fails in SetUp keeps the test body from running on tables that did not load.
  void SetUp() override { ASSERT_TRUE(tables_.load(files_)); }

  void expectPictures(const Entry& entry) {
    EXPECT_FALSE(files_.find(entry.largePicture()).empty()) << entry.name();
    EXPECT_FALSE(files_.find(entry.smallPicture()).empty()) << entry.name();
  }

  // Returns how many entries the list has.
  size_t expectSoundList(Kind kind, int subKind) {
    // Goes from an entry to its listed id and back through Good, which must arrive at the same
    // kind, row and name.
    const auto entries = Entry::list(kind, subKind, tables_);
    for (const Entry& entry : entries) {
      const Good good(entry.listedId(), tables_);
      EXPECT_EQ(good.kind(), kind) << entry.name();
      EXPECT_EQ(good.row(), entry.row()) << entry.name();
      EXPECT_EQ(good.name(), entry.name());
      expectPictures(entry);
    }
    return entries.size();
  }

  // The second directory is a name of its own under the test's temporary directory, to keep
  // pictures downloaded by an installed game from standing in for baked ones.
  engine::Files files_{engine::Files::besideProgram(), testing::TempDir() + "no-downloads"};
  Tables tables_;
};

TEST_F(BakedTables, EveryEntryDecodesToItselfAndHasItsPictures) {
  size_t generals = 0;
  size_t equipment = 0;
  for (int faction = 1; faction <= 5; ++faction) generals += expectSoundList(Kind::General, faction);
  for (int slot = 1; slot <= 4; ++slot) equipment += expectSoundList(Kind::Equipment, slot);
  // The lower bounds matter because an empty list would pass the loops above without checking
  // anything.
  EXPECT_GE(generals, 100u);
  EXPECT_GE(equipment, 60u);
  EXPECT_EQ(expectSoundList(Kind::Item, 1), 86u);
  for (int number = 0; number < Skill::kCount; ++number) {
    const Skill skill(number, tables_);
    expectPictures(skill);
    EXPECT_FALSE(files_.find(skill.icon()).empty());
    EXPECT_THAT(skill.book().name(), HasSubstr(skill.name()));
  }
}

TEST_F(BakedTables, TheIdsThatTheScreensNameKeepTheirEntries) {
  const std::pair<int, const char*> kNamed[] = {
      {21130010, "刘备"},     {21110020, "关羽"},     {21110030, "张飞"},     {21110040, "赵云"},
      {21110050, "马超"},     {22110040, "张辽"},     {23110070, "甘宁"},     {24110030, "颜良"},
      {22320211, "毛玠"},     {24320230, "陶谦"},     {11110030, "丈八蛇矛"}, {31110045, "小养精丸"},
      {31110055, "大养精丸"}, {31110065, "小活体丸"}, {31110075, "大活体丸"}, {32110095, "金条"},
      {32110135, "天灵石"},   {33111216, "星魂石"},   {33111236, "小历练魄"}, {33110015, "内政令碎片"}};
  for (const auto& [id, name] : kNamed) {
    const Good good(id, tables_);
    EXPECT_EQ(good.name(), name);
    // The last digit is left out of the comparison, so 31110045 agrees with any listed id from
    // 31110040 to 31110049.
    EXPECT_EQ(good.listedId() / 10, id / 10) << name;
  }
  // One general is looked at closely: attack above defence, and skills that differ by role, would
  // show columns that had changed places.
  const Good guanYu(21110020, tables_);
  EXPECT_GT(guanYu.attack(), guanYu.defence());
  EXPECT_THAT(guanYu.skills(Role::Main), testing::Contains(HasSubstr("与刘备、张飞同阵")));
  EXPECT_EQ(guanYu.skills(Role::Deputy).size(), 2u);
}

}  // namespace
