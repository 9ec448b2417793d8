/*
 * Checks how the bag is sorted, filtered and searched in place, in parallel arrays of shared
 * state. fill writes the entries, arrangeList or searchList reorders them, and places reads back
 * where each entry stood at first. An expected list such as 2, 1, 0 thus names the old places in
 * their new order.
 */
#include "core/state/army.h"
#include "core/state/shared.h"
#include "core/tables/good.h"
#include "practice_server/world/world.h"
#include "screens/common/picker/ordering.h"
#include "support/journey.h"

namespace {

using namespace screens;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The client is started only for its tables.
class Ordering : public Journey {
 protected:
  struct Entry {
    int32_t id;
    uint8_t level = 1;
    uint8_t stars = 0;
  };

  void SetUp() override { start(); }

  // A general of Shu, by his place within his grade.
  int32_t general(core::Grade grade, int place, int element) {
    const auto all = server().lord().world.catalogue.all(practice::generals(grade, core::Faction::Shu));
    return practice::withElement(all.at(place), element);
  }

  // Each entry's first place travels with it, as its mark and as its count.
  static void fill(const std::vector<Entry>& entries) {
    // The count restarts at zero because places reads just the first bag_num marks; what an
    // earlier fill left beyond them is ignored.
    state::bag_num = 0;
    for (const Entry& entry : entries) {
      const int i = state::bag_num++;
      state::bag_id[i] = entry.id;
      state::bag_lv[i] = entry.level;
      state::bag_slv[i] = entry.stars;
      state::res_num[i] = state::bag_yorn[i] = i;
    }
  }

  static std::vector<int> places() {
    const std::vector<int> marks(state::bag_yorn.begin(), state::bag_yorn.begin() + state::bag_num);
    // Both arrays were filled with the same index, so they differ if a swap moves one array and
    // forgets the other.
    EXPECT_TRUE(std::equal(marks.begin(), marks.end(), state::res_num.begin()));
    return marks;
  }
};

constexpr core::Grade kFamous = core::Grade::Famous;

// With StarsDown, entry 3 leads by its four stars. The rest tie and go by row, then element: 2
// (row 0, element 1), 1 (row 0, element 3), 0 (row 1). An order outside the enum, 9, gives the
// same result as StarsDown.
TEST_F(Ordering, BreaksTiesUpwardsByRowAndElementInEveryOrder) {
  const std::pair<Order, std::vector<int>> cases[] = {{Order::StarsDown, {3, 2, 1, 0}},
                                                      {Order::LevelDown, {2, 1, 0, 3}},
                                                      {Order::StarsUp, {2, 1, 0, 3}},
                                                      {Order::LevelUp, {3, 2, 1, 0}},
                                                      {Order{9}, {3, 2, 1, 0}}};
  for (const auto& [order, expected] : cases) {
    fill({{general(kFamous, 1, 0), 200, 1},
          {general(kFamous, 0, 3), 200, 1},
          {general(kFamous, 0, 1), 200, 1},
          {general(kFamous, 2, 0), 5, 4}});
    arrangeList({.order = order});
    EXPECT_THAT(places(), ElementsAreArray(expected)) << static_cast<int>(order);
  }
}

TEST_F(Ordering, SwapsEqualEntriesAsASelectionSortDoes) {
  const int32_t twin = general(kFamous, 0, 0);
  fill({{twin}, {twin}, {twin, 1, 5}});
  arrangeList({});
  // The five-star entry at place 2 changes places with the one at 0, giving 2, 1, 0. A stable sort
  // would give 2, 0, 1.
  EXPECT_THAT(places(), ElementsAre(2, 1, 0));
}

TEST_F(Ordering, PutsWhatIsLeftOutLastInReverseAndKeepsUnknownIds) {
  fill({{general(core::Grade::Fine, 0, 0)},
        {general(kFamous, 0, 1), 1, 2},
        {general(kFamous, 0, 2)},
        {-7},
        {99999999, 1, 1}});
  // A set flag leaves entries out: 0 goes by its grade and 2 by its element, and they end up last
  // as 2, 0. Unknown ids pass and are sorted by stars with the rest: 1 has two, 4 has one, 3 has
  // none.
  const Filters filters{.grades = {0, 1, 0}, .elements = {0, 0, 1, 0, 0}};
  arrangeList(filters);
  EXPECT_EQ(countPassing(filters), 3);
  EXPECT_THAT(places(), ElementsAre(1, 4, 3, 2, 0));
}

TEST_F(Ordering, SearchesNamesAndTheWordOfASoul) {
  const int32_t wanted = general(kFamous, 1, 0);
  const int32_t other = general(kFamous, 0, 0);
  const std::pair<std::string, std::vector<int>> cases[] = {
      {core::Good(wanted).name(), {1, 3, 2, 0}}, {"星魂", {3, 2, 1, 0}}, {"😀", {3, 2, 1, 0}}};
  // The cases must stay in this order, since the expected count falls by one each time: the name
  // finds the general and his soul, the soul word finds one entry, the emoji none. With no match
  // the whole list comes out reversed.
  for (int matches = 2; const auto& [text, expected] : cases) {
    fill({{other}, {wanted}, {other}, {wanted + core::kSoulOffset}});
    searchList(text);
    EXPECT_EQ(countMatching(text), matches--) << text;
    EXPECT_THAT(places(), ElementsAreArray(expected)) << text;
  }
}

}  // namespace
