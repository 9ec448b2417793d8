// From the hub to every screen and back, by taps alone.
#include <fmt/format.h>

#include <algorithm>
#include <array>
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

// Boxes are what is drawn: a text's its characters' em squares, or a digit font's cells; a picture's without
// its transparent margins. Two texts may stand edge to edge, and a text may overlap a picture above or below
// it by a point, as the em squares and cells leave room above and below the strokes; but beside a picture
// that is not its ground a text keeps a point clear, since strokes run to the sides of their boxes: digits
// touching a badge read as one.
struct Apart {
  float across;  // the least gap side by side; a negative one allows so much overlap
  float along;   // and one above the other
};
constexpr Apart kTextsApart{0, 0};
constexpr Apart kClearOfPictures{1, -1};

bool near(const engine::Rect& a, const engine::Rect& b, Apart apart) {
  const engine::Rect both = a.within(b);
  return both.size.width > -apart.across && both.size.height > -apart.along;
}

// A text's ground holds it, though its em squares may stand out over the ground's edge by a point or two.
constexpr float kOverTheEdge = 2;

bool holds(const engine::Rect& outer, const engine::Rect& inner) {
  const engine::Rect within = inner.within(outer);
  return within.size.width >= inner.size.width - kOverTheEdge &&
         within.size.height >= inner.size.height - kOverTheEdge;
}

// Lettering over this many points may stand 3 : 1 against its ground; smaller needs 4.5 : 1.
constexpr float kLarge = 24;

// The fills of gauges, which the rules place under the values that they measure.
constexpr std::array<std::string_view, 2> kGaugeFills{"Thing/expybar.png", "Thing/plan2.png"};

bool blank(const std::string& text) { return text.find_first_not_of(" \n") == std::string::npos; }

// The same text drawn again a little way off, as its shadow or its edge.
bool shadow(const drive::Seen& a, const drive::Seen& b) {
  return a.what == b.what && std::abs(a.box.origin.x - b.box.origin.x) <= 2 &&
         std::abs(a.box.origin.y - b.box.origin.y) <= 2;
}

// Whether pictures drawn after a text hide it: one that holds it, or several side by side, as the strips of a
// dialog's shade. Its em squares may stand out from them by a point or two.
bool hidden(const drive::Sight& sight, const drive::Seen& text) {
  const engine::Rect& box = text.box;
  for (const float across : {0.F, .5F, 1.F}) {
    for (const float along : {0.F, .5F, 1.F}) {
      const engine::Point at{box.origin.x + kOverTheEdge + across * (box.size.width - 2 * kOverTheEdge),
                             box.origin.y + kOverTheEdge + along * (box.size.height - 2 * kOverTheEdge)};
      if (std::ranges::none_of(sight.pictures, [&](const drive::Seen& picture) {
            return picture.order > text.order && picture.box.contains(at);
          })) {
        return false;
      }
    }
  }
  return true;
}

// Every text that can be seen, with what it runs into: another text, or a picture that is not its ground; and
// every text too faint against its ground.
// A picture is a text's ground if it is drawn before the text and holds it wholly, and it hides what is drawn
// before it; a text that pictures drawn after it hide lies under another layer, a dialog's say, and is not
// seen. Pictures count by what they draw, without their transparent margins.
std::vector<std::string> collisions(const drive::Sight& sight) {
  std::vector<std::string> found;
  const auto named = [](const drive::Seen& seen) {
    return fmt::format("'{}' at ({:.0f} {:.0f} {:.0f}x{:.0f})", seen.what, seen.box.origin.x,
                       seen.box.origin.y, seen.box.size.width, seen.box.size.height);
  };
  for (const drive::Seen& text : sight.texts) {
    if (blank(text.what) || text.box.empty()) continue;
    if (hidden(sight, text)) continue;
    for (const drive::Seen& other : sight.texts) {
      if (other.order > text.order && !blank(other.what) && near(text.box, other.box, kTextsApart) &&
          !shadow(text, other) && !hidden(sight, other)) {
        found.push_back(named(text) + " runs into " + named(other));
      }
    }
    // What lies under the topmost ground is hidden by it.
    const drive::Seen* ground = nullptr;
    for (const drive::Seen& picture : sight.pictures) {
      if (picture.order < text.order && holds(picture.box, text.box)) ground = &picture;
    }
    // A shadow is judged with its text, which is drawn over it; and lettering with an edge, against its edge
    // where that stands out more than the ground.
    const bool shaded = std::ranges::any_of(sight.texts, [&](const drive::Seen& other) {
      return other.order > text.order && shadow(text, other);
    });
    if (const auto under =
            ground && text.colour && !shaded ? drive::luminanceUnder(*ground, text.box) : std::nullopt) {
      const double own = drive::luminance(*text.colour);
      const double ratio = std::max(drive::contrast(own, *under),
                                    text.edge ? drive::contrast(own, drive::luminance(*text.edge)) : 1);
      if (ratio < (text.box.size.height > kLarge ? 3 : 4.5)) {
        found.push_back(fmt::format("{} stands {:.1f} : 1 against {}", named(text), ratio,
                                    text.edge ? "its edge and " + named(*ground) : named(*ground)));
      }
    }
    for (const drive::Seen& picture : sight.pictures) {
      if ((!ground || picture.order > ground->order) && near(text.box, picture.box, kClearOfPictures) &&
          std::ranges::find(kGaugeFills, picture.what) == kGaugeFills.end()) {
        found.push_back(named(text) + " runs into " + named(picture));
      }
    }
  }
  return found;
}

// Panels that open over a screen of the tour, by taps from the hub.
struct Step {
  Step(float x, float y) : at{x, y} {}
  Step(Point place, std::string_view then, std::string_view over = {}) : at(place), until(then), past(over) {}
  Point at;
  // Where the tap takes a while: what it leads to, or what it shows until it is over, as a battle.
  std::string_view until;
  std::string_view past;
};

struct Panel {
  std::string name;
  std::vector<Step> way;
  std::string account = "veteran";
};

void PrintTo(const Panel& panel, std::ostream* out) { *out << panel.name; }

const Panel kPanels[] = {
    {"GeneralsInTheBag", {{203, 760}, {364, 333}}},
    {"GeneralInTheBag", {{203, 760}, {364, 333}, {97, 290}}},
    {"GeneralsInTheHandbook", {{332, 672}, {364, 189}}},
    {"GeneralInTheHandbook", {{332, 672}, {364, 189}, {83, 230}}},
    {"ItemsInTheHandbook", {{332, 672}, {364, 473}}},
    {"Strengthening", {{203, 760}, {364, 333}, {377, 404}, {433, 210}}},
    {"ExperienceItems", {{203, 760}, {364, 333}, {377, 404}, {433, 210}, {240, 522}}},
    {"NewPlayerTask", {{50, 205}}, "new"},
    {"EquipmentInTheBag", {{203, 760}, {364, 476}}},
    {"WeaponInTheBag", {{203, 760}, {364, 476}, {97, 290}}},
    {"MountsInTheBag", {{203, 760}, {364, 476}, {290, 143}}},
    {"MountInTheBag", {{203, 760}, {364, 476}, {290, 143}, {97, 290}}},
    {"ItemsInTheBag", {{203, 760}, {364, 619}}},
    {"ItemInTheBag", {{203, 760}, {364, 619}, {97, 290}}},
    {"Farming", {{56, 672}, {70, 360}}},
    {"Forging", {{56, 672}, {70, 424}}},
    {"Armouring", {{56, 672}, {70, 484}}},
    {"BuyingHorses", {{56, 672}, {70, 544}}},
    {"Searching", {{56, 672}, {70, 604}}},
    {"WeaponSkills", {{165, 271}, {166, 266}}},
    {"Battle", {{354, 760}, {73, 390}, {97, 474}}},
    {"ConquestResult", {{354, 760}, {73, 390}, {{97, 474}, {}, "Background/zhandou2"}}},
    {"BossFight", {{50, 290}, {{375, 665}, "Background/zhandou3"}}},
    {"GeneralFromAChest",
     {{425, 760},
      {{90, 460}, "Title/caozuoqueren"},
      {{123, 468}, "Thing/qidaobian"},
      {{240, 498}, "Title/shouhuojiangli"}}},
};

class Panels : public Journey, public testing::WithParamInterface<Panel> {};

TEST_P(Panels, NoTextRunsIntoAnother) {
  start({.account = GetParam().account, .signed_in = true});
  for (const Step& step : GetParam().way) {
    tap(step.at);
    if (!step.until.empty()) waitFor(step.until);
    if (!step.past.empty()) {
      waitUntil([&] { return !game().peek().shows(step.past); });
      settle();
    }
  }
  shot(GetParam().name);
  for (const std::string& collision : collisions(game().peek())) {
    ADD_FAILURE() << "on " << GetParam().name << ": " << collision;
  }
}

INSTANTIATE_TEST_SUITE_P(, Panels, testing::ValuesIn(kPanels),
                         [](const auto& panel) { return panel.param.name; });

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

TEST_P(Tour, NoTextRunsIntoAnother) {
  start();
  goThere();
  for (const std::string& collision : collisions(game().peek()))
    ADD_FAILURE() << "on " << screen() << ": " << collision;
}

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
