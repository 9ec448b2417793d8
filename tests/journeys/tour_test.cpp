// From the hub to every screen and back, by taps alone.
#include <set>
#include <variant>

#include "app/routes.h"
#include "support/journey.h"

namespace {

using engine::Point;

constexpr Point kHubTab{55, 760};
constexpr Point kRightHalf{455, 530};
constexpr std::string_view kCross = "Button/thing_x.png";

struct Visit {
  std::string screen;
  std::vector<Point> way;
  // The picture that leads back, or its place where it is part of the frame.
  std::optional<std::variant<std::string_view, Point>> corner = kCross;
  bool has_bottom_bar = true;
};

void PrintTo(const Visit& visit, std::ostream* out) { *out << visit.screen; }

const Visit kVisits[] = {
    {"TaskView", {{129, 760}}},
    {"UserBagView", {{203, 760}}},
    {"ArmyView", {{277, 760}}, {}},
    {"FightView", {{354, 760}}},
    {"ShopView", {{425, 760}}},
    {"InteriorView", {{56, 672}}},
    {"BanditView", {{148, 672}}},
    {"NewsView", {{240, 672}}},
    {"HandbookView", {{332, 672}}},
    {"SettingView", {{424, 672}}},
    {"FullScreenTalk", {{31, 594}}, Point{450, 68}},
    {"BossView", {{50, 290}}},
    {"PresentView", {{50, 205}, {101, 488}}},
    {"FriendView", {{72, 436}}},
    {"SkillView", {{165, 271}}},
    {"HolidayView", {{303, 283}}},
    {"BuyJobView", {{425, 254}}},
    {"EveryDayView", {{310, 411}}},
    {"ComposeView", {kRightHalf, {191, 240}}},
    {"SportsView", {kRightHalf, {323, 360}}},
    {"RankView", {kRightHalf, {374, 584}}},
    {"ManorFightView", {kRightHalf, {430, 274}}, "Button/bt_back.png", false},
    {"MountainView", {kRightHalf, {430, 210}}, "Thing/likai.png", false},
};

class Tour : public Journey, public testing::WithParamInterface<Visit> {
 protected:
  void goThere() {
    ASSERT_EQ(screen(), "MainView");
    for (const Point at : GetParam().way) tap(at);
    settle();
    ASSERT_EQ(screen(), GetParam().screen);
    EXPECT_FALSE(game().busy());
  }
};

TEST_P(Tour, LeadsThereAndBack) {
  start();
  goThere();
  shot(GetParam().screen);
  back();
  if (GetParam().corner) {
    goThere();
    std::visit([this](auto corner) { tap(corner); }, *GetParam().corner);
  }
  if (GetParam().has_bottom_bar) {
    goThere();
    tap(kHubTab);
  }
  EXPECT_EQ(screen(), "MainView");
}

INSTANTIATE_TEST_SUITE_P(, Tour, testing::ValuesIn(kVisits),
                         [](const auto& visit) { return visit.param.screen; });

TEST(Routes, EachLeadsToAScreenOfItsOwn) {
  std::set<screens::Route> routes;
  std::set<std::string_view> names;
  for (const screens::Destination& destination : app::routes()) {
    routes.insert(destination.route);
    names.insert(destination.name);
  }
  EXPECT_EQ(routes.size(), static_cast<size_t>(screens::Route::News) + 1);
  EXPECT_EQ(names.size(), app::routes().size());
}

}  // namespace
