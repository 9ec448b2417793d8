#include "screens/social/rankings/ranking_rows.h"

#include "core/build_settings.h"
#include "core/state/lord.h"
#include "core/state/social.h"

namespace screens::social {
namespace {

using enum request::Ranking::Type;

struct Look {
  std::string_view lit_tab;
  std::string_view tab;
  std::string_view icon;
};

// By type.
constexpr Look kLooks[] = {
    {"Button/dengji1.png", "Button/dengji2.png", "Thing/thing_lv.png"},
    {"Button/zhanli1.png", "Button/zhanli2.png", "Thing/thing_power.png"},
    {"Button/gongji1.png", "Button/gongji2.png", "Thing/thing_att.png"},
    {"Button/fangyu1.png", "Button/fangyu2.png", "Thing/thing_def.png"},
    {"Button/bingli1.png", "Button/bingli2.png", "Thing/thing_tolpower.png"},
    {"Button/shouji1.png", "Button/shouji2.png", "Thing/shoujidu.png"},
    {"Button/jingji1.png", "Button/jingji2.png", "Thing/thing_jingji.png"},
    {"Button/ta1.png", "Button/ta2.png", "Thing/thing_ta.png"},
};
constexpr RankingType kAllTypes[] = {Level, Power, Attack, Defence, Troops, Collection, Arena, Mountain};
constexpr RankingType kFewTypes[] = {Power, Troops, Collection, Arena, Mountain};

constexpr std::string_view kMedals[] = {"Thing/one.png", "Thing/two.png", "Thing/three.png"};
constexpr int kLastCountedPlace = 100;

// Within a row's strip, from its left edge: where the name begins, and the dark pill that holds the value.
constexpr int kNameIndent = 18;
constexpr int kPillLeft = 178;
constexpr int kPillRight = 343;
constexpr int kPillMargin = 7;
constexpr int kNameWidth = kPillLeft - kNameIndent - kPillMargin;  // what the strip leaves before its pill
constexpr float kIconHalfWidth = 13;
constexpr float kPlaceWidth = 72;  // inside the frame of the lord's own place

const Look& lookOf(RankingType type) { return kLooks[static_cast<int>(type)]; }

// `at` is the centre of an ordinary value, `pill_end` where the pill ends. Combat power has wider digits,
// which begin further left. A value that is too wide to stay centred keeps to the pill's end, and one wider
// than the room past the icon is squeezed into it.
void addValue(Node& parent, RankingType type, int value, Point at, float pill_end) {
  const bool wide = type == Power;
  const Point icon = at - Point{wide ? 97 : 67, 0};
  parent.addSprite(lookOf(type).icon, icon);
  const Point centre = at - Point{wide ? 13 : 0, 0};
  AtlasLabel& digits =
      parent.addAtlas(value, wide ? font::kPower : font::kOther, {centre, 0, anchor::kCentre});
  const float left = icon.x + kIconHalfWidth + kPillMargin;
  const float right = pill_end - kPillMargin;
  digits.setFit(right - left);
  digits.setPosition({std::min(centre.x, right - digits.size().width / 2), centre.y});
}

}  // namespace

std::span<const RankingType> rankingTypes() {
  if (core::_TERRACE() == core::Channel::SingleZone) return kFewTypes;
  return kAllTypes;
}

void buildRankingTab(Node& cell, RankingType type, bool selected) {
  cell.addSprite(selected ? lookOf(type).lit_tab : lookOf(type).tab, {0, 0, 0, anchor::kBottomLeft});
}

void buildRankingRow(Node& cell, RankingType type, int row) {
  const bool medalled = core::inRange(kMedals, row);
  cell.addSprites(
      {{medalled ? "Thing/rank_frame1.png" : "Thing/rank_frame2.png", {-3, 0, 0, anchor::kBottomLeft}},
       {"Thing/tag_35664.png", {83, 0, 0, anchor::kBottomLeft}}});
  if (medalled) {
    cell.addSprite(kMedals[row], {10, 0, 0, anchor::kBottomLeft});
  } else {
    cell.addAtlas(rankOfRow(row), font::kRank, {41, 32, 0, anchor::kCentre});
  }
  constexpr float kStrip = 83;
  cell.addLabel(a2u(state::rank_name[row]), {.fit = kNameWidth},
                {kStrip + kNameIndent, 20, 0, anchor::kBottomLeft});
  addValue(cell, type, state::rank_data[row], {396, 32}, kStrip + kPillRight);
}

void buildRankingFooter(Node& footer, RankingType type) {
  constexpr float kStrip = 282 - 356 / 2;
  footer.addSprites({{"Thing/rank_frame2.png", {62, 127}}, {"Thing/tag2_35664.png", {282, 127}}});
  footer.addLabel(a2u(state::name), {.color = kBlack, .fit = kNameWidth},
                  {kStrip + kNameIndent, 115, 0, anchor::kBottomLeft});
  const std::string place =
      state::rank_mypos > kLastCountedPlace ? "100+" : std::to_string(state::rank_mypos);
  footer.addAtlas(place, font::kCounter, {62, 127, 0, anchor::kCentre}).setFit(kPlaceWidth);
  addValue(footer, type, state::rank_mydata, {417, 127}, kStrip + kPillRight);
}

}  // namespace screens::social
