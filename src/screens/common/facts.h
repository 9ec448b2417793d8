// What every screen shows alike of a general or a piece of equipment. Each piece is built from plain facts;
// when they change, remove it and add it again. A value outside its table leaves its mark or text blank.
//
//   sheet_ = add<UnitSheet>({141, 227, 5}, selectedGeneral(id));
//
// "info_card.h" puts these pieces together into whole cards.
#pragma once

#include <optional>

#include "core/rules/units.h"
#include "screens/common/shadowed_label.h"

namespace screens {

struct GeneralFacts {
  int32_t id = 0;
  int level = 0;
  int experience = 0;
  int stars = 0;
  int loyalty = 0;
  int post = 0;
  int troops = 0;
  core::ValueRange attack;
  core::ValueRange defence;
  core::Role role = core::Role::Main;
  core::SkillFlags skills{};  // which lines of that role are in force
  int star_skill = 0;
  int star_skill_level = 0;
};

struct EquipmentFacts {
  int32_t id = 0;
  int level = 0;
  int experience = 0;
  int stars = 0;
  int spirit = 0;
  // A mount's `max` is its attack and `min` its defence; a jewel's `min` is its bonus kind.
  core::ValueRange values;
  int star_skill = 0;
  int star_skill_level = 0;
};

// From the `s_` record of the game state, which lacks the id and the level of the star skill.
GeneralFacts selectedGeneral(int32_t id, int star_skill_level = 0);
EquipmentFacts selectedEquipment(int32_t id, int star_skill_level = 0);

// The same general in that role. No skill of a role that he does not have is in force.
GeneralFacts inRole(GeneralFacts general, core::Role role);

// Empty, and so no picture, for an unknown value.
std::string_view gradePicture(core::Grade grade);
// Marks of 32 points for rows, and of 40 for cards.
enum class MarkSize { Row, Card };
std::string elementPicture(core::Element element, MarkSize size = MarkSize::Card);

struct StarStyle {
  float step = 25;
  float scale = 1;
  Point anchor = anchor::kCentre;
};

// Yellow stars, or red ones when there are five. The first stands at `place`.
Node& addStars(Node& parent, Place place, int stars, const StarStyle& style = {});

// Black over white, for the paper name plates.
ShadowedLabel& addNameLabel(Node& parent, std::string_view text, Place place);

// The large picture, whose centre is the origin. Above it are grade, stars, level and experience; beside it
// are the name and a general's post, loyalty, troops, combat value and skill count, or equipment's spirit.
class UnitSheet : public Node {
 public:
  static constexpr Point kStrip{49, 159};
  static constexpr Point kGrade{-104, 158};
  static constexpr Point kLevel{147, 159};
  static constexpr Point kName{183, 111};

  // Where the experience bar's trough lies.
  static constexpr Point kTroughOnCard{164, 157.5};
  static constexpr Point kTroughInFormation{146, 159};

  explicit UnitSheet(const GeneralFacts& general, Point trough = kTroughOnCard);
  explicit UnitSheet(const EquipmentFacts& equipment);

  // In place of what follows from a general's facts.
  void setCombatValue(int value);
  void setSkillCount(core::SkillCount count);
  void setTroops(int troops);
  void setPost(int post);

 private:
  void addHead(const core::Good& good, int level, int experience, int stars, Point trough);
  AtlasLabel& addNumber(int number, Point at);

  Ref<AtlasLabel> combat_value_;
  Ref<AtlasLabel> skill_count_;
  Ref<AtlasLabel> troops_;
  Ref<ShadowedLabel> post_;
};

// The strip of values under a sheet. Its origin is the centre of the first icon, at x = 40 on every screen.
class AttributeRow : public Node {
 public:
  explicit AttributeRow(const GeneralFacts& general);
  explicit AttributeRow(const EquipmentFacts& equipment);
  // Attack and defence on the short strip.
  AttributeRow(core::ValueRange attack, core::ValueRange defence);

 private:
  void addShortStrip();
  void addValue(std::string_view icon, float x, std::string_view text);
  void addMountValues(core::Attribute attribute, core::ValueRange values);
};

struct SkillStyle {
  Color in_force{0, 75, 185};
  Color idle = kBlack;
  int star_size = 17;
  std::string_view separator = ":";  // between the star skill's name and its effect
};

// The skill lines of the general's role, then his star skill. `place` is the bottom left of the first line.
Node& addSkillLines(Node& parent, Place place, const GeneralFacts& general, const SkillStyle& style = {});
// `place` is the bottom left of the text; the skill's mark stands before it.
Node& addStarSkill(Node& parent, Place place, int skill, int level, const SkillStyle& style = {});

}  // namespace screens
