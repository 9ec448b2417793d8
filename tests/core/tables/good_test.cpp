/*
 * Checks how an id leads to its cells in the herodata and heroskill tables, and how those tables
 * are loaded from files. sheet turns sparse cells into table text; the Goods fixture appends it to
 * Tables of its own and then reads the number columns, which has to come after the appends. Its
 * tests look up goods, entries and skills there. The Tables tests write files into a scratch
 * folder instead and load them, in one call or step by step through TablesLoad.
 */
#include "core/tables/good.h"

#include <gmock/gmock.h>

#include <climits>
#include <map>

#include "core/state/tables.h"
#include "engine/files.h"
#include "support/scratch_folder.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The text of a table that holds these runs of cells, each by its row and first column.
std::string sheet(const std::map<std::pair<int, int>, std::string>& runs) {
  // The map is sorted by row, then column, so its last key has the highest row. `runs` must not be
  // empty.
  std::vector<std::string> lines(runs.rbegin()->first.first + 1);
  for (const auto& [place, cells] : runs) {
    std::string& line = lines[place.first];
    // The commas already in the line tell the column reached. After a run of four cells from
    // column 4 there are 7, so a run at column 36 gets 29 more. Runs in one row must not overlap,
    // or the count would go negative.
    line += std::string(place.second - std::ranges::count(line, ','), ',') + cells;
  }
  std::string text;
  // The closing comma keeps a row without cells from being an empty line, which the table would
  // not count, shifting every row after it.
  for (const std::string& line : lines) text += u2a(line).bytes() + ",\n";
  return text;
}

class Goods : public testing::Test {
 protected:
  void SetUp() override {
    tables.herodata.append(sheet({{{0, 4}, "曹操"},
                                  {{1, 4}, "夏侯C  ,独眼A猛将,big.png,small.png"},
                                  {{1, 36}, "赤兔"},
                                  {{2, 4}, "N"},
                                  {{2, 49}, "奇袭,text,,,icon.png"},
                                  {{3, 4}, "无名"},
                                  {{42, 44}, "奇袭书"},
                                  {{201, 4}, "22200010"}}));
    // Numbers are read from row 129 on, so row 130 holds index 1 of each number column, and the
    // two cells in column 15 set RNum[6] and RNum[19] to 1.
    tables.heroskill.append(sheet({{{1, 9}, "一,二, ,三,四,甲,乙,丙,丁,戊"},
                                   {{130, 2}, "57,41"},
                                   {{130, 10}, "90,80,7,8,3"},
                                   {{129 + 6, 15}, "1"},
                                   {{129 + 19, 15}, "1"}}));
    for (int column = -1; column <= kStatColumns; ++column) tables.readNumbers(column);
  }

  Tables tables;
};

TEST(GoodId, FallsIntoItsParts) {
  RowBases bases{};
  bases[17] = 30;
  const IdParts parts{Kind::General, 1, Grade::Common, Attribute{0}, 34, Element{7}};
  // Base 30 and the 5 in the id meet in row 34, that is 30 + 5 - 1. A leading 3 changes none of
  // the parts, and without the last digit the row stays while the element falls back to Metal.
  EXPECT_EQ(decodeid(21300057, bases), parts);
  EXPECT_EQ(decodeid(321300057, bases), parts);
  EXPECT_EQ(decodeid(2130005, bases).row, 34);
  EXPECT_EQ(decodeid(2130005, bases).element, Element::Metal);
  EXPECT_EQ(decodeid(-1, bases), IdParts{});

  // A faction's generals take four columns: name, description and two pictures. Faction 1 thus
  // starts at 0 and faction 5 at 4 * 4 = 16.
  for (const auto& [id, column] :
       {std::pair{21100010, 0}, {25100010, 16}, {11100010, 28}, {32100010, 44}, {0, 49}}) {
    EXPECT_EQ(datacol(decodeid(id, bases)), column) << id;
  }
}

TEST_F(Goods, AGeneral) {
  const Good general(22200013, tables);
  EXPECT_EQ(general.faction(), Faction::Wei);
  EXPECT_EQ(general.element(), Element::Fire);
  EXPECT_EQ(general.name(), "夏侯惇");
  EXPECT_EQ(general.description(), "独眼\n猛将");
  EXPECT_EQ(general.largePicture(), "big.png");
  EXPECT_EQ(general.smallPicture(), "small.png");
  // Read from row 201, 200 rows below the general's name in the same column.
  EXPECT_EQ(general.listedId(), 22200010);
  EXPECT_EQ(general.attack(), 57);
  EXPECT_EQ(general.defence(), 41);
  // The blank cell ends the main skills, so the two names after it are left out. The deputy's stop
  // after four, before the fifth name in the row.
  EXPECT_THAT(general.skills(Role::Main), ElementsAre("一", "二"));
  EXPECT_THAT(general.skills(Role::Deputy), ElementsAre("甲", "乙", "丙", "丁"));
  EXPECT_FALSE(general.isSoul());
  EXPECT_TRUE(Good(322200013, tables).isSoul());
}

TEST_F(Goods, EquipmentReadsTheTablesOfItsSlot) {
  const auto stats = [&](int id) { return std::pair(Good(id, tables).attack(), Good(id, tables).defence()); };
  // The run "90,80,7,8,3" is shared out by slot: one cell each for the first two, two for the
  // third, and the last for the fourth's bonus.
  EXPECT_EQ(stats(11110020), std::pair(90, 0));
  EXPECT_EQ(stats(12120020), std::pair(0, 80));
  EXPECT_EQ(stats(13130010), std::pair(7, 8));
  EXPECT_EQ(Good(13130010, tables).name(), "赤兔");
  EXPECT_EQ(Good(14140020, tables).bonusKind(), 3);
}

TEST_F(Goods, ListsAndSkills) {
  // Rows 0 to 3 of this faction's name column all hold text, yet only 2 entries come out, so a
  // filled cell alone doesn't make an entry.
  EXPECT_EQ(Entry::list(Kind::General, 2, tables).size(), 2U);
  EXPECT_THAT(Entry::list(Kind::General, 1, tables), IsEmpty());
  EXPECT_EQ(Skill(2, tables).name(), "奇袭");
  EXPECT_EQ(Skill(2, tables).icon(), "icon.png");
  // The skill's name is in row 2, column 49; its book's is 40 rows further down, in column 44.
  EXPECT_EQ(Skill(2, tables).book().name(), "奇袭书");
}

TEST_F(Goods, AnIdOfNoGroupIsEmpty) {
  // Several of these differ from the valid 22200010 in a single digit, or by a leading 1, so each
  // part of the id is checked for its range.
  for (const int id :
       {0, -1, 20200010, 26200010, 22000010, 22400010, 42200010, 122200010, INT_MAX, INT_MIN}) {
    const Good good(id, tables);
    EXPECT_EQ(good.row(), -1) << id;
    EXPECT_TRUE(good.rawName().empty()) << id;
    EXPECT_EQ(good.attack() + good.defence() + good.bonusKind() + good.listedId(), 0) << id;
    EXPECT_THAT(good.skills(Role::Main), IsEmpty()) << id;
  }
  // A row reckoned from such a base plus the id's 999 doesn't fit an int. The good must still read
  // as zeros.
  tables.RNum.fill(INT_MAX);
  EXPECT_EQ(Good(22209990, tables).attack() + Good(22209990, tables).listedId(), 0);
}

TEST(Tables, TheDownloadedFileComesBeforeThePackagedOne) {
  const support::ScratchFolder root;
  engine::Files files(root.path(), root / "home");
  EXPECT_FALSE(state::tables.load(files));

  root.write("herodata.csv", "packaged");
  root.write("home/KTmaster/herodata.csv", "downloaded");
  // Row 129 is index 0 of the number columns, so row 256 is index 127. Column 14 goes to shipin,
  // 15 to RNum and 0 to shuguo1.
  root.write("heroskill.csv", sheet({{{129, 14}, "6,5"}, {{256, 0}, "9"}}));
  EXPECT_TRUE(state::tables.load(files));

  EXPECT_EQ(HCSVFile::GetCSV().rowCount(), 1);
  EXPECT_EQ(HCSVFile::GetCSV().getData(0, 0), "downloaded");
  EXPECT_EQ(state::shipin[0], 6);
  EXPECT_EQ(state::RNum[0], 5);
  EXPECT_EQ(state::shuguo1[127], 9);
}

TEST(Tables, ADownloadedTableTooLargeOrNoTableIsSetAsideForThePackagedOne) {
  using namespace std::string_literals;
  const std::pair<std::string, std::string> cases[] = {
      {"too large", std::string(TablesLoad::kMostDownloadedBytes + 1, ',')},
      {"with a NUL", "downloaded\n\0picture"s},
      {"empty", "\n\n"},
      {"a line longer than a slice", "a,b\n" + std::string(TablesLoad::kSliceBytes + 1, ',') + "\n"},
  };
  for (const auto& [fault, text] : cases) {
    SCOPED_TRACE(fault);
    const support::ScratchFolder root;
    engine::Files files(root.path(), root / "home");
    root.write("herodata.csv", "packaged");
    root.write("heroskill.csv", "packaged skills");
    root.write("home/KTmaster/heroskill.csv", text);
    Tables tables;
    EXPECT_TRUE(tables.open(files));
    EXPECT_EQ(tables.heroskill.rowCount(), 1);
    EXPECT_EQ(tables.heroskill.getData(0, 0), "packaged skills");
    // The refused file is renamed with its bytes intact, so it no longer stands in front of the
    // packaged one.
    EXPECT_FALSE(std::filesystem::exists(root / "home/KTmaster/heroskill.csv"));
    EXPECT_EQ(root.read("home/KTmaster/heroskill.csv.refused"), text);
  }
}

TEST(Tables, LoadAStepAtATimeInSlicesThatEndWithALine) {
  const support::ScratchFolder root;
  engine::Files files(root.path(), root / "home");
  std::string big;
  // Stops within 100 bytes of the limit. A row is shorter than that, so the file stays below the
  // size at which it would be refused.
  for (int row = 0; big.size() < TablesLoad::kMostDownloadedBytes - 100; ++row)
    big += "row " + std::to_string(row) + ",\"quoted, with a comma\",end\n";
  root.write("home/KTmaster/herodata.csv", big);
  root.write("heroskill.csv", "skills");

  Tables tables;
  TablesLoad load(tables, files);
  int steps = 1;
  for (int rows = 0; !load.advance(); ++steps) {
    // std::exchange stores the new total and returns the previous one, so the difference is the
    // rows added by this step.
    const int added = tables.herodata.rowCount() + tables.heroskill.rowCount() -
                      std::exchange(rows, tables.herodata.rowCount() + tables.heroskill.rowCount());
    // A row has at least 30 bytes, which bounds the rows in a slice; the 1 allows for the single
    // row of heroskill.
    EXPECT_LE(added, 1 + static_cast<int>(TablesLoad::kSliceBytes) / 30) << "in step " << steps;
  }
  EXPECT_TRUE(load.opened());
  EXPECT_GE(steps, static_cast<int>(big.size() / TablesLoad::kSliceBytes));
  // The same text appended in one piece is the measure: a slice that ended inside a line would
  // change the row count or the cells.
  Tables whole;
  whole.herodata.append(big);
  ASSERT_EQ(tables.herodata.rowCount(), whole.herodata.rowCount());
  for (const int row : {0, 1, tables.herodata.rowCount() / 2, tables.herodata.rowCount() - 1}) {
    for (int col = 0; col < 3; ++col)
      EXPECT_EQ(tables.herodata.getData(row, col), whole.herodata.getData(row, col));
  }
  EXPECT_EQ(tables.heroskill.getData(0, 0), "skills");
}

}  // namespace
}  // namespace core
