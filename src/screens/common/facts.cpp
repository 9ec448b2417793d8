/*
 * Copies the shared record of the chosen general or piece of equipment into plain facts, and draws
 * such facts as sprites and labels under a node. The drawing code does not read that record: it
 * takes the facts and looks up the rest, such as names, pictures and skill texts, through the core
 * rules. Sheets and rows are filled once, in their constructors, and do not follow later changes
 * of the facts. Only a general's sheet keeps hold of some of its labels, which the setters then
 * overwrite in place.
 */
#include "screens/common/facts.h"

#include "core/rules/posts.h"
#include "core/state/shared.h"

namespace screens {
namespace {

using core::Attribute;
using core::Slot;

// Indexed by the number of the grade, so the order must follow the enum; grade 0 has an entry but
// no picture.
constexpr std::array<std::string_view, 4> kGradePictures{"", "Thing/ming.png", "Thing/liang.png",
                                                         "Thing/fan.png"};
constexpr std::array<std::string_view, 5> kElementKeys{"jin", "shui", "mu", "huo", "tu"};

constexpr std::string_view kAttackIcon = "Thing/gong.png";
constexpr std::string_view kDefenceIcon = "Thing/fang.png";
// The x of the second icon, counted from the first. Both widths below follow from it: 73 points
// for the first value and 112 for the second.
constexpr float kSecondValue = 110;
// The values' strips: from the first value to the second icon, and from the second value to the strip's end.
constexpr float kFirstValueWidth = kSecondValue - 13 - 4 - 20;
constexpr float kSecondValueWidth = 245 - kSecondValue - 23;

constexpr Color kStarSkillColor{235, 95, 0};
constexpr int kSkillLineHeight = 20;

std::string rangeText(core::ValueRange range) { return fmt::format("{}-{}", range.min, range.max); }
// Turns 12 into "+12:", with a colon where a plain label has its per cent sign. The text is meant
// for the counter font.
std::string percentText(int value) { return fmt::format("+{}:", value); }

}  // namespace

// A snapshot of the record at the moment of the call. The id must belong to the general whose
// record is loaded, as nothing here compares the two.
GeneralFacts selectedGeneral(int32_t id, int star_skill_level) {
  return {.id = id,
          .level = state::s_lv,
          .experience = state::s_cur_exp,
          .stars = state::s_slv,
          .loyalty = state::s_sharp,
          .post = state::s_he_pos_id,
          .troops = state::s_he_troops,
          .attack = {state::s_he_amin, state::s_he_amax},
          .defence = {state::s_he_dmin, state::s_he_dmax},
          .role = state::s_he_ismain ? core::Role::Main : core::Role::Deputy,
          .skills = state::s_he_skill,
          .star_skill = state::s_skill_tag,
          .star_skill_level = star_skill_level};
}

// Reads several of the same fields as selectedGeneral, so the record must hold equipment by now:
// s_sharp, for one, is loyalty there and spirit here.
EquipmentFacts selectedEquipment(int32_t id, int star_skill_level) {
  return {.id = id,
          .level = state::s_lv,
          .experience = state::s_cur_exp,
          .stars = state::s_slv,
          .spirit = state::s_sharp,
          .values = {state::s_eq_min, state::s_eq_max},
          .star_skill = state::s_skill_tag,
          .star_skill_level = star_skill_level};
}

GeneralFacts inRole(GeneralFacts general, core::Role role) {
  // The exchange stores the new role and hands back the old one. The flags count the lines of the
  // old role, so they would light the wrong lines if they outlived a change; with the same role
  // they stay.
  if (std::exchange(general.role, role) != role) general.skills = {};
  return general;
}

std::string_view gradePicture(core::Grade grade) { return core::at(kGradePictures, static_cast<int>(grade)); }

std::string elementPicture(core::Element element, MarkSize size) {
  // The first element gives "Thing/wuxing_jin2.png" for a card and "Thing/wuxing_jin.png" for a
  // row. Without the check for an empty key, an unknown element would name a picture
  // "Thing/wuxing_2.png".
  const std::string_view key = core::at(kElementKeys, static_cast<int>(element));
  return key.empty() ? "" : fmt::format("Thing/wuxing_{}{}.png", key, size == MarkSize::Card ? "2" : "");
}

Node& addStars(Node& parent, Place place, int stars, const StarStyle& style) {
  Node& row = parent.add(place);
  const std::string_view picture = stars == core::kTopStars ? "Thing/star_r.png" : "Thing/star_y.png";
  // Zero or fewer stars leave the row empty, but it is still added and returned. With a step of 31
  // the stars stand at 0, 31, 62 and so on.
  for (int i = 0; i < std::min(stars, core::kTopStars); ++i) {
    row.addSprite(picture, {style.step * static_cast<float>(i), 0, 0, style.anchor}).setScale(style.scale);
  }
  return row;
}

ShadowedLabel& addNameLabel(Node& parent, std::string_view text, Place place) {
  return parent.add<ShadowedLabel>(place, text, TextStyle{.size = 17, .color = kBlack, .fit = 88},
                                   Shadow{.color = kWhite});
}

UnitSheet::UnitSheet(const GeneralFacts& general, Point trough) {
  const core::Good good(general.id);
  addSprite("Thing/5d.png", {183.5, 0});
  addHead(good, general.level, general.experience, general.stars, trough);
  post_ = addNameLabel(*this, core::postById(general.post).name, {183, 66});
  addNumber(general.loyalty, {198, 21});
  troops_ = addNumber(general.troops, {198, -23});
  combat_value_ = addNumber(core::combatValue(general.attack, general.defence, general.troops), {198, -67});
  // The 0 only creates the label; the next line replaces it with text such as "2/3". The order
  // matters, because setSkillCount does nothing while skill_count_ is empty.
  skill_count_ = addNumber(0, {198, -112});
  setSkillCount(core::countSkills(good, general.role, general.skills, general.stars));
}

// Keeps none of its labels, so the setters have nothing to change on an equipment's sheet and
// return quietly.
UnitSheet::UnitSheet(const EquipmentFacts& equipment) {
  addSprites({{"Thing/baobian.png", {137, -24.5}}, {"Thing/4d.png", {183.5, 87}}});
  addHead(core::Good(equipment.id), equipment.level, equipment.experience, equipment.stars, kTroughOnCard);
  addNumber(equipment.spirit, {198, 65});
}

void UnitSheet::setCombatValue(int value) {
  if (combat_value_) combat_value_->setNumber(value);
}

// Changes this one number. The combat value was worked out from the troops in the constructor and
// stays as it was until setCombatValue is called.
void UnitSheet::setTroops(int troops) {
  if (troops_) troops_->setNumber(troops);
}

void UnitSheet::setPost(int post) {
  if (post_) post_->setText(core::postById(post).name);
}

void UnitSheet::setSkillCount(core::SkillCount count) {
  if (skill_count_) skill_count_->setText(fmt::format("{}/{}", count.in_force, count.total));
}

// Experience is shown by moving the bar, not by stretching it: its x is 103 plus the fill for this
// grade, level and experience. The trough comes first and the strip last, so that the bar lies
// between them.
void UnitSheet::addHead(const core::Good& good, int level, int experience, int stars, Point trough) {
  // The bar slides behind the strip's window.
  addSprites({{"Thing/expbbar.png", trough},
              {"Thing/expybar.png", {103 + core::experienceFill(good.grade(), level, experience), trough.y}},
              {"Thing/ketisheng.png", kStrip}});
  addNumber(level, kLevel);
  addStars(*this, {-70, 140}, stars, {.step = 31, .scale = 1.24F, .anchor = anchor::kBottomLeft});
  // A good without a row in its table has no picture, grade, element or name to show. Level,
  // experience and stars come from the facts and are already drawn.
  if (good.row() < 0) return;
  addSprite(good.largePicture(), {});
  addSprite(gradePicture(good.grade()), kGrade);
  addSprite(elementPicture(good.element()), {-112, 109});
  addNameLabel(*this, good.name(), kName);
}

AtlasLabel& UnitSheet::addNumber(int number, Point at) {
  return addAtlas(number, font::kCounter, {at, 1, anchor::kCentre});
}

AttributeRow::AttributeRow(const GeneralFacts& general) {
  addSprite("Thing/shuxingtiao2.png", {158, 0});
  addAtlas(rangeText(general.attack), font::kCounter, {20, -8});
  addAtlas(rangeText(general.defence), font::kCounter, {195, -8});
}

AttributeRow::AttributeRow(core::ValueRange attack, core::ValueRange defence) {
  addShortStrip();
  addSprite(kAttackIcon, {});
  addAtlas(rangeText(attack), font::kCounter, {20, -8}).setFit(kFirstValueWidth);
  addSprite(kDefenceIcon, {kSecondValue, 0});
  addAtlas(rangeText(defence), font::kCounter, {kSecondValue + 23, -8}).setFit(kSecondValueWidth);
}

// Slot and attribute together choose what stands on the strip. A pair without a branch, such as
// armour that gives attack, leaves the strip bare.
AttributeRow::AttributeRow(const EquipmentFacts& equipment) {
  addShortStrip();
  const core::Good good(equipment.id);
  const core::ValueRange values = equipment.values;
  const auto is = [&good](Slot slot, Attribute attribute) {
    return good.slot() == slot && good.attribute() == attribute;
  };
  if (is(Slot::Weapon, Attribute::Attack)) {
    addValue(kAttackIcon, 0, rangeText(values));
  } else if (is(Slot::Weapon, Attribute::AttackAndDefence)) {
    // One range serves for both attack and defence here, so a single joint icon and one value
    // replace the usual two.
    addSprite("Thing/gongandfang.png", {25, 0});
    addAtlas(rangeText(values), font::kCounter, {72, -8});
  } else if (is(Slot::Armour, Attribute::Defence)) {
    addValue(kDefenceIcon, 0, rangeText(values));
  } else if (good.slot() == Slot::Mount) {
    addMountValues(good.attribute(), values);
  } else if (good.slot() == Slot::Jewel) {
    addValue("Thing/teshu.png", 0, percentText(values.max));
    // The bonus name starts after the number, 11 points further right for each extra digit: "+5:"
    // puts it at 60, "+50:" at 71 and "+100:" at 82.
    const int x = values.max < 10 ? 60 : values.max < 100 ? 71 : 82;
    addLabel(core::bonusName(values.min), {.size = 16}, {x, -10, 0, anchor::kBottomLeft});
  }
}

void AttributeRow::addShortStrip() { addSprite("Thing/shuxingtiao.png", {113, 0}); }

// The icon's x also picks the room for the text: 73 points at 0, and 112 from kSecondValue on.
void AttributeRow::addValue(std::string_view icon, float x, std::string_view text) {
  addSprite(icon, {x, 0});
  addAtlas(text, font::kCounter, {x + 22, -8})
      .setFit(x < kSecondValue ? kFirstValueWidth : kSecondValueWidth);
}

// With both attributes, a range of 8 to 12 gives "+12:" in the first place and "+8:" in the
// second. A mount with defence alone shows it in the first place, so that no gap is left before
// it.
void AttributeRow::addMountValues(Attribute attribute, core::ValueRange values) {
  const bool both = attribute == Attribute::AttackAndDefence;
  if (both || attribute == Attribute::Attack) addValue(kAttackIcon, 0, percentText(values.max));
  if (both || attribute == Attribute::Defence) {
    addValue(kDefenceIcon, both ? kSecondValue : 0, percentText(values.min));
  }
}

Node& addSkillLines(Node& parent, Place place, const GeneralFacts& general, const SkillStyle& style) {
  Node& lines = parent.add(place);
  int count = 0;
  for (const std::string& line : core::Good(general.id).skills(general.role)) {
    // Must read the flag before count goes up in the next statement, so that colour and text
    // belong to the same line.
    const Color color = core::at(general.skills, count) ? style.in_force : style.idle;
    lines.addLabel(line, {.size = 16, .color = color},
                   {0, -kSkillLineHeight * count++, 0, anchor::kBottomLeft});
  }
  // By now count is the number of lines drawn. After three of them the star skill stands at -65,
  // five points lower than a fourth line would; the indent of 20 makes room for its icon.
  if (core::hasStarSkill(general.role, general.stars)) {
    addStarSkill(lines, {20, -5 - kSkillLineHeight * count}, general.star_skill, general.star_skill_level,
                 style);
  }
  return lines;
}

// The text joins name, separator, description and the bonus at this level, then a per cent sign.
Node& addStarSkill(Node& parent, Place place, int skill, int level, const SkillStyle& style) {
  Node& line = parent.add(place);
  // Checked before the skill is looked up. An unknown number still yields a node, only an empty
  // one, so callers always get something to hold.
  if (!core::inRange(core::skill_add, skill)) return line;
  const core::Skill entry(skill);
  line.addSprite(entry.icon(), {-16, 12});
  // Orange is too light for the paper alone: an ink edge lets it read.
  line.add<ShadowedLabel>({0, 0, 0, anchor::kBottomLeft},
                          fmt::format("{}{}{}{}%", entry.name(), style.separator, entry.description(),
                                      core::skillBonus(skill, level)),
                          TextStyle{.size = style.star_size, .color = kStarSkillColor, .fit = 405},
                          edge(kBlack));
  return line;
}

}  // namespace screens
