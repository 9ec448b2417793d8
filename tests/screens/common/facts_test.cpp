/*
 * Draws cards and attribute rows from plain facts and checks which pictures and texts come out.
 * sightOf builds a card, places it at the screen's centre and collects what it draws, so these
 * tests need no taps and no server replies once SetUp has started the client.
 */
#include "screens/common/info_card.h"
#include "support/journey.h"

namespace {

using namespace screens;

constexpr int32_t kGeneral = 21110041;

class Facts : public Journey {
 protected:
  void SetUp() override { start(); }

  template <class Card>
  drive::Sight sightOf(const auto& facts) {
    Card card(facts, {});
    card.setPosition(kScreenCentre);
    drive::Sight sight;
    drive::look(card, sight);
    return sight;
  }
};

TEST_F(Facts, OnlyAMainGeneralOfFiveStarsCountsHisStarSkill) {
  GeneralFacts general{.id = kGeneral,
                       .stars = 5,
                       .post = 1709,
                       .skills = {1, 0, 0, 0, 0},
                       .star_skill = 1,
                       .star_skill_level = 4};
  // Captures general by reference, so after the role changes below it counts the deputy's skills,
  // not the main general's.
  const auto lines = [&] { return core::Good(kGeneral).skills(general.role).size(); };

  drive::Sight sight = sightOf<GeneralCard>(general);
  // One skill is learnt out of lines(). The star skill adds one to both sides, hence 2 of lines()
  // + 1; as a deputy he falls back to 1 of lines().
  EXPECT_TRUE(sight.find(fmt::format("2/{}", lines() + 1))) << sight;
  for (const char* part : {"24%", "虎贲郎将", "star_r", "wuxing_shui2", "ming.png"})
    EXPECT_TRUE(sight.shows(part)) << part;

  general.role = core::Role::Deputy;
  sight = sightOf<GeneralCard>(general);
  EXPECT_TRUE(sight.find(fmt::format("1/{}", lines()))) << sight;
  EXPECT_FALSE(sight.shows("24%"));
}

TEST_F(Facts, TheAttributeRowFollowsSlotAndAttribute) {
  const struct {
    int32_t id;
    std::vector<std::string> shown;
  } cases[] = {
      {11110010, {"Thing/gong.png", "4-12"}},
      {11130010, {"Thing/gongandfang.png", "4-12"}},
      {12120010, {"Thing/fang.png", "4-12"}},
      {12110010, {}},
      {13110010, {"Thing/gong.png", "+12:"}},
      {13120010, {"Thing/fang.png", "+4:"}},
      {13130010, {"Thing/gong.png", "Thing/fang.png", "+12:", "+4:"}},
      {14140010, {"Thing/teshu.png", "+12:", "经验"}},
  };
  for (const auto& c : cases) {
    AttributeRow row(EquipmentFacts{.id = c.id, .values = {4, 12}});
    row.setPosition({40, 352});
    drive::Sight sight;
    drive::look(row, sight);
    std::vector<std::string> shown;
    // The first picture is dropped before comparing, even for 12110010, which is then left with
    // nothing. Each row must therefore draw at least one picture, or subspan(1) would be
    // undefined. Pictures are gathered before texts, so the expected lists keep that order.
    for (const auto& seen : std::span(sight.pictures).subspan(1)) shown.push_back(seen.what);
    for (const auto& seen : sight.texts) shown.push_back(seen.what);
    EXPECT_EQ(shown, c.shown) << c.id;
  }
}

TEST_F(Facts, ValuesOutsideTheTablesLeaveBlanks) {
  for (const int32_t id : {0, -7, 21910019, 29119999}) {
    const drive::Sight sight =
        sightOf<GeneralCard>(GeneralFacts{.id = id, .stars = 5, .post = 1811, .star_skill = 46});
    for (const char* part : {"wuxing_", "将军", "Skill/"}) EXPECT_FALSE(sight.shows(part)) << id << part;
  }
  EXPECT_FALSE(
      sightOf<EquipmentCard>(EquipmentFacts{.id = 14140010, .stars = 5, .values = {7, 3}, .star_skill = -1})
          .shows("Skill/"));
}

}  // namespace
