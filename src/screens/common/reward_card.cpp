/*
 * Builds the whole card in the constructor from the last winnings of a source: the frame, the
 * facts, the values and then the sound. The kind of the winnings chooses the layout, the value
 * strip and the sound. Whether the id has a table row decides separately if grade, element and
 * values are shown, so a card can appear without them.
 */
#include "screens/common/reward_card.h"

#include "core/state/tables.h"
#include "core/tables/good.h"
#include "screens/common/facts.h"
#include "screens/common/shadowed_label.h"

namespace screens {
namespace {

using core::Attribute;

constexpr int kTextZ = 13;
constexpr Point kPortrait{-90, 110};

constexpr Picture kFrame[] = {
    {"Background/bg_big474638.png", {0, 43}}, {"Title/shouhuojiangli.png", {0, 328}},
    {"Thing/baobian.png", {47, 86, 3}},       {"Thing/reward_couplet.png", {184, 104}},
    {"Thing/3d.png", {93.5, 220, 4}},
};

constexpr Picture kItemFrame[] = {
    {"Thing/buketisheng.png", {-41, 269, 3}},
    {"Thing/wupinzhi.png", {-183, -55, 5}},
    {"Thing/miaoshu.png", {40, -55, 6}},
};

constexpr Picture kUnitFrame[] = {
    {"Thing/expybar.png", {49, 267.5, 2}},
    {"Thing/ketisheng.png", {-41, 269, 3}},
    {"Thing/shuxingtiao.png", {-87, -41, 5}},
    {"Thing/miaoshu.png", {40, -90, 6}},
};

constexpr std::string_view kAttackMark = "Thing/gong.png";
constexpr std::string_view kDefenceMark = "Thing/fang.png";
constexpr int kJewelPercent = 2;

// The two x values count differently: `mark_x` is from the card's own origin, while `value_x` is a
// place on the screen that `addValue` converts with `onScreen`.
struct Column {
  int mark_x;
  int value_x;
  int value_width;  // up to the next mark, or to the end of the strip
};
constexpr Column kColumns[] = {{-200, 60, 73}, {-90, 173, 112}, {-175, 110, 175}};
// Indexes into `kColumns`, so both must keep the same order. The first two stand side by side, and
// the third is for a single value with a wider mark.
enum { kFirst, kSecond, kWide };

// Both ends of the range are the same number: 150 gives "300-300".
std::string doubled(int value) { return fmt::format("{0}-{0}", core::saturatingMul(value, 2)); }
std::string percent(int value) { return fmt::format("+{}:", value); }

// Where only the four kingdoms' generals are to be won, any other is read from the warlords' tables.
bool knowsFourFactions(RewardSource source) {
  return source == RewardSource::DailyWheel || source == RewardSource::Shop ||
         source == RewardSource::Interior;
}

// An unknown kind gives no sound, and the card then opens in silence.
std::optional<Sound> soundOf(RewardKind kind, const RewardOptions& options) {
  switch (kind) {
    case RewardKind::General:
    case RewardKind::Item: return sound::kGotGeneral;
    case RewardKind::Weapon: return sound::kWeapon;
    case RewardKind::Armour: return sound::kArmour;
    case RewardKind::Mount: return sound::kMount;
    case RewardKind::Jewel:
      // A sound named in the options wins. Without one, a jewel from the daily wheel takes the
      // armour's sound and one from elsewhere its own.
      return options.jewel_sound.value_or(options.source == RewardSource::DailyWheel ? sound::kArmour
                                                                                     : sound::kJewel);
    case RewardKind::Unknown: break;
  }
  return std::nullopt;
}

}  // namespace

RewardCard::RewardCard(const RewardOptions& options) : Panel({.priority = kMenuPriority - 1}) {
  Winnings won = lastWinnings(options.source);
  // Done before anything reads the kind, so that layout, values and sound all follow the override.
  // The id stays that of the winnings.
  won.kind = options.kind.value_or(won.kind);

  addSprites(kFrame);
  add<CaptionedButton>({0, -223, 1}, face::kWide, "Button/queding.png", options.close,
                       CaptionedButton::kWellRaised);
  addCloseButton(*this, {210, 333, 1}, options.close);
  addFacts(won, options.source);
  // `addValues` may index the state's tables with this row, so a negative one must not get that
  // far.
  if (core::Good(won.id).row() >= 0) addValues(won, options.source);

  const std::optional<Sound> fanfare = soundOf(won.kind, options);
  if (fanfare && !options.silent) play(*fanfare);
}

void RewardCard::addFacts(const Winnings& won, RewardSource source) {
  const core::Good good(won.id);
  const bool item = won.kind == RewardKind::Item;

  addSprite(good.largePicture(), {kPortrait, 7});
  // One above the portrait's z of 7, so that the mark lies over it.
  if (won.duplicate) addSprite("Handbook/hun1.png", {kPortrait, 8});
  add<ShadowedLabel>({onScreen(333, 621), kTextZ}, good.name(),
                     TextStyle{.size = 17, .color = kBlack, .fit = 86}, Shadow{kWhite});
  // An item's text stands 35.5 higher than a unit's, in step with miaoshu.png, which is at -55 in
  // the item frame and at -90 in the unit frame.
  addLabel(good.description(), {.size = 16, .align = Align::Left},
           {onScreen(104, item ? 346 : 310.5), kTextZ, anchor::kLeft});
  addLabel(congratulation(source, won), {.size = 16, .color = kBlack, .fit = 440},
           {onScreen(240, item ? 265 : 250), kTextZ});
  // An item is finished here: it gets no number, grade or element.
  if (item) return addSprites(kItemFrame);

  addSprites(kUnitFrame);
  addSprite(good.isGeneral() ? "Thing/renwuzhi.png" : "Thing/zhuangbeizhi.png", {-183, -90, 5});
  // The number is a fixed 1, not read from the winnings.
  addAtlas(1, font::kCounter, {onScreen(297, 669), kTextZ, anchor::kCentre});
  // Without a table row the card keeps its frame and texts but goes without the two marks below.
  if (good.row() < 0) return;
  addSprite(gradePicture(good.grade()), {-194, 268, 5});
  addSprite(elementPicture(good.element()), {-202, 219, 8});
}

void RewardCard::addValues(const Winnings& won, RewardSource source) {
  const core::Good good(won.id);
  const Attribute attribute = good.attribute();
  switch (won.kind) {
    case RewardKind::General: {
      // Both conditions are needed. A general of faction Special or beyond, won from one of the
      // sources that know four factions, takes his figures from `qunxiong1` and `qunxiong2` at his
      // row; any other keeps those of the good itself.
      const bool as_warlord = good.faction() >= core::Faction::Special && knowsFourFactions(source);
      addValue(kAttackMark, kFirst,
               doubled(as_warlord ? core::at(state::qunxiong1, good.row()) : good.attack()));
      addValue(kDefenceMark, kSecond,
               doubled(as_warlord ? core::at(state::qunxiong2, good.row()) : good.defence()));
      break;
    }
    case RewardKind::Weapon:
      if (attribute == Attribute::Attack) return addValue(kAttackMark, kFirst, doubled(good.attack()));
      // A weapon with any other attribute gets one wide mark, and its attack is the single figure
      // shown.
      return addValue("Thing/gongandfang.png", kWide, doubled(good.attack()));
    case RewardKind::Armour: return addValue(kDefenceMark, kFirst, doubled(good.defence()));
    case RewardKind::Mount:
      // A mount can pass both tests. Attack then takes the first column and defence the second,
      // but defence alone moves up to the first, so that no gap is left.
      if (attribute == Attribute::Attack || attribute == Attribute::AttackAndDefence)
        addValue(kAttackMark, kFirst, percent(good.attack()));
      if (attribute == Attribute::Defence || attribute == Attribute::AttackAndDefence)
        addValue(kDefenceMark, attribute == Attribute::Defence ? kFirst : kSecond, percent(good.defence()));
      break;
    case RewardKind::Jewel:
      // The percentage is the same for each jewel; the bonus's name, added beside it, depends on
      // the good.
      addValue("Thing/teshu.png", kFirst, percent(kJewelPercent));
      addLabel(core::bonusName(good.bonusKind()), {.size = 16},
               {onScreen(100, 349), kTextZ, anchor::kBottomLeft});
      break;
    case RewardKind::Item:
    case RewardKind::Unknown: break;
  }
}

void RewardCard::addValue(std::string_view mark, int column, const std::string& value) {
  addSprite(mark, {kColumns[column].mark_x, -42, 6});
  // The column's width goes to `setFit`, as a long figure must not run into the next mark.
  addAtlas(value, font::kCounter, {onScreen(kColumns[column].value_x, 351), kTextZ})
      .setFit(static_cast<float>(kColumns[column].value_width));
}

}  // namespace screens
