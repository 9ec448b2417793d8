// The labels whose colours the game's rules give, as the screens draw them. Where a colour reads poorly on
// its ground it gets an edge, never another colour.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/protocol/replies/social.h"
#include "core/state/army.h"
#include "core/state/events.h"
#include "core/state/shared.h"
#include "core/state/social.h"
#include "core/tables/good.h"
#include "practice_server/zone.h"
#include "support/journey.h"

namespace {

using engine::Color;
using engine::Point;
using namespace core::literals;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlack{0, 0, 0};

// One label to check: `way` leads from the hub to it, `part` then tells which text to look for,
// and `colour` must match exactly. `part` is a function because some of the words depend on state
// that is set only once the game runs.
struct Label {
  std::string name;
  std::function<void(Journey&)> way;
  std::function<std::string()> part;  // of the label's text, once it is shown
  Color colour;
};

std::function<std::string()> text(std::string part) {
  return [part] { return part; };
}

// The five-star skill's line holds the skill's description.
std::function<std::string()> starSkillOf(const int& skill) {
  // Holds the reference and reads the number when called, after the taps; a copy would keep the
  // value from when the table was built. The number must outlive the table, as the `state`
  // variables do.
  return [&skill] { return core::Skill(skill).description(); };
}

// Gives public access to the fixture's actions, because the `way` functions are not members and
// get a plain `Journey`.
class LabelColours : public Journey, public testing::WithParamInterface<Label> {
 public:
  void tapAt(Point at) { tap(at); }
  void dragAt(Point from, Point to) { drag(from, to); }
  void tapOn(std::string_view what) { tap(what); }
  // Pushes a chat line as the zone would and settles, so that it is on the screen when the label
  // is looked for.
  void pushLine(const core::Gb& name, const core::Gb& text) {
    server().pushBody(practice::with<reply::ChatLine, state::talkinfo2name, state::talkinfo2>(
                          core::Name(name), core::GbField<65>(text))
                          .body());
    settle();
  }
};

void PrintTo(const Label& label, std::ostream* out) { *out << label.name; }

// Taps from the hub.
std::function<void(Journey&)> taps(std::vector<Point> way) {
  return [way](Journey& journey) {
    // The cast holds because the one caller, the test below, passes itself, a `LabelColours`.
    for (const Point at : way) static_cast<LabelColours&>(journey).tapAt(at);
  };
}

const Label kLabels[] = {
    {"FormationGeneralCardStarSkill",
     taps({{277, 760}, {140, 570}}),
     starSkillOf(state::s_skill_tag),
     {235, 95, 0}},
    {"BagGeneralPanelStarSkill",
     taps({{203, 760}, {364, 333}, {97, 290}}),
     starSkillOf(state::skilltag),
     {235, 95, 0}},
    {"ChatSystemName",
     [](Journey& journey) {
       static_cast<LabelColours&>(journey).tapAt({31, 594});
     },
     text("系统:"), kRed},
    {"ChatOtherName",
     [](Journey& journey) {
       auto& colours = static_cast<LabelColours&>(journey);
       colours.tapAt({31, 594});
       colours.pushLine("山野樵夫"_gb, "有人结义吗"_gb);
     },
     text("山野樵夫:"),
     {155, 55, 215}},
    {"ChatOwnName",
     [](Journey& journey) {
       auto& colours = static_cast<LabelColours&>(journey);
       colours.tapAt({31, 594});
       // The lord's own name is what sets this line apart from the row above: the same push with
       // another name must give the other colour.
       colours.pushLine("云中老将"_gb, "诸位安好"_gb);
     },
     text("云中老将:"),
     {255, 255, 0}},
    {"ChatText",
     [](Journey& journey) {
       auto& colours = static_cast<LabelColours&>(journey);
       colours.tapAt({31, 594});
       colours.pushLine("山野樵夫"_gb, "有人结义吗"_gb);
     },
     text("有人结义吗"), kBlack},
    {"TerritoryClosed",
     [](Journey& journey) {
       auto& colours = static_cast<LabelColours&>(journey);
       for (const Point at : {Point{455, 530}, Point{430, 274}}) colours.tapAt(at);
       colours.dragAt({400, 90}, {375, 90});
     },
     text("暂未开启"), kRed},
    {"TerritoryState", taps({{455, 530}, {430, 274}}),
     [] {
       // Read after the screen has opened. States 12 and 13 read as 2 and 3 do, and a number not
       // named here falls to the last text.
       const int state = state::manor_fl_type[0];
       return std::string(state == 0                  ? "暂未开启"
                          : state == 1                ? "13:30和19:00开启"
                          : state == 2 || state == 12 ? "报名中"
                          : state == 3 || state == 13 ? "补给中"
                                                      : "战斗中");
     },
     kRed},
    {"PostToBuy",
     [](Journey& journey) {
       auto& colours = static_cast<LabelColours&>(journey);
       for (const Point at : {Point{425, 254}, Point{372, 220}}) colours.tapAt(at);
       colours.tapOn("太常掾");
       colours.tapAt({370, 660});
     },
     text("太常掾"), kRed},
    {"PostToBuyQuestion",
     [](Journey& journey) {
       auto& colours = static_cast<LabelColours&>(journey);
       for (const Point at : {Point{425, 254}, Point{372, 220}}) colours.tapAt(at);
       colours.tapOn("太常掾");
       // The same dialog as in the row above, checked for its question, which is black while the
       // post's name is red.
       colours.tapAt({370, 660});
     },
     text("是否购买官职"), kBlack},
    {"SkillBooksNeeded", taps({{165, 271}}), text("升级所需"), kRed},
    {"SkillBooksOwned", taps({{165, 271}}), text("现有"), kBlack},
};

// The texts that are not an edge or a shadow of a copy drawn over them.
std::vector<drive::Seen> faces(const drive::Sight& sight) {
  std::vector<drive::Seen> found;
  // Later texts are drawn over earlier ones, so a text is compared only with those after it, and
  // the last one is always a face. An edge at (100, 50) under the same words at (101, 51) is
  // dropped; one more than 2 away on either axis is kept.
  for (auto text = sight.texts.begin(); text != sight.texts.end(); ++text) {
    const bool under = std::any_of(text + 1, sight.texts.end(), [&](const drive::Seen& over) {
      return over.what == text->what && std::abs(over.box.origin.x - text->box.origin.x) <= 2 &&
             std::abs(over.box.origin.y - text->box.origin.y) <= 2;
    });
    if (!under) found.push_back(*text);
  }
  return found;
}

TEST_P(LabelColours, AreTheRulesColours) {
  start();
  GetParam().way(*this);
  const drive::Sight sight = game().peek();
  // The topmost: a list may show the same words under a dialog.
  const std::string part = GetParam().part();
  const std::vector<drive::Seen> shown = faces(sight);
  const auto face = std::find_if(shown.rbegin(), shown.rend(), [&](const drive::Seen& text) {
    return text.what.find(part) != std::string::npos;
  });
  ASSERT_NE(face, shown.rend()) << sight;
  // A text may come without a colour, so this must hold before the value is read.
  ASSERT_TRUE(face->colour) << face->what;
  EXPECT_EQ(*face->colour, GetParam().colour) << face->what;
}

// GoogleTest builds the test names from these, so each must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(, LabelColours, testing::ValuesIn(kLabels),
                         [](const auto& label) { return label.param.name; });

}  // namespace
