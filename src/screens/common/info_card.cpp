/*
 * Builds the cards on one page node whose origin is moved from the panel's centre to the screen's
 * corner, so that its children take screen positions. The base constructor lays down frame, title,
 * description and close button from a card layout, and each derived constructor then adds its own
 * sheet to that page. The general's card also keeps references to its sheet and skill pages, so
 * that both can be changed in place when another role is shown.
 */
#include "screens/common/info_card.h"

namespace screens {
namespace {

// In view coordinates, where y grows downwards, unlike the layout's: a tap at y 200 falls on the
// main tab, one at y 300 on the deputy's.
constexpr Zone kSkillTabs{.left = 400, .top = 120, .bottom = 420};
constexpr float kDeputyTabTop = 260;

}  // namespace

InfoCard::InfoCard(const CardLayout& layout, std::string_view description, Callback close)
    : layout_(layout), page_(add(onScreen(0, 0))) {
  page_.addSprites({{layout.frame, {240, layout.frame_y}},
                    {layout.title, {240, layout.title_y}},
                    {layout.heading, {57, layout.description_y}},
                    {"Thing/miaoshu.png", {280, layout.description_y}}});
  page_.addLabel(description, {.size = 16, .align = Align::Left, .fit = 352},
                 {104, layout.description_y, 0, anchor::kLeft});
  addCloseButton(page_, {450, layout.title_y + 5}, std::move(close));
}

// The height and caption lift come from the card's own copy of the layout, since foot buttons are
// added after the constructor has returned.
CaptionedButton& InfoCard::addFootButton(float x, std::string_view caption, Callback on_press) {
  return page_.add<CaptionedButton>({x, layout_.button_y}, layout_.button, caption, std::move(on_press),
                                    Point{0, layout_.caption_lift});
}

std::optional<core::Role> SkillPages::tabAt(Point view_point) {
  if (!kSkillTabs.contains(view_point)) return std::nullopt;
  return view_point.y < kDeputyTabTop ? core::Role::Main : core::Role::Deputy;
}

// Clears the old tabs and lines first, so it can be called again for the other role.
void SkillPages::showPage(const GeneralFacts& general, const SkillStyle& style) {
  removeChildren();
  const bool main = general.role == core::Role::Main;
  addSprite(main ? "Button/zhujiangji1.png" : "Button/zhujiangji2.png", {425, 605});
  addSprite(main ? "Button/fujiangji2.png" : "Button/fujiangji1.png", {425, 455});
  addSkillLines(*this, {30, 260}, general, style);
}

GeneralCard::GeneralCard(const GeneralFacts& general, Callback close, const SkillStyle& style)
    : InfoCard(card::kGeneral, core::Good(general.id).description(), std::move(close)),
      sheet_(page().add<UnitSheet>(card::kGeneral.picture, general)),
      skills_(page().add<SkillPages>()) {
  page().add<AttributeRow>({40, 359}, general);
  skills_.showPage(general, style);
}

void GeneralCard::showSkills(const GeneralFacts& general, const SkillStyle& style) {
  skills_.showPage(general, style);
  // Counted from the same facts as the lines just drawn; otherwise the sheet would keep the number
  // of the role shown before.
  sheet_.setSkillCount(
      core::countSkills(core::Good(general.id), general.role, general.skills, general.stars));
}

EquipmentCard::EquipmentCard(const EquipmentFacts& equipment, Callback close, const SkillStyle& style)
    : InfoCard(card::kEquipment, core::Good(equipment.id).description(), std::move(close)) {
  page().add<UnitSheet>(card::kEquipment.picture, equipment);
  page().add<AttributeRow>({40, 352}, equipment);
  if (equipment.stars == core::kTopStars) {
    addStarSkill(page(), {50, 248}, equipment.star_skill, equipment.star_skill_level, style);
  }
}

// The parts are offsets from the picture's centre: on an item card, with the picture at {150,
// 481}, the name is placed at {333, 591}.
void addItemSheet(Node& parent, Place place, std::string_view name, std::string_view picture) {
  Node& sheet = parent.add(place);
  sheet.addSprites({{"Thing/buketisheng.png", UnitSheet::kStrip},
                    {"Thing/baobian.png", {137, -24.5}},
                    {"Thing/3d.png", {183.5, 109.5}},
                    {picture, {}}});
  addNameLabel(sheet, name, {183, 110});
}

ItemCard::ItemCard(const ItemFacts& item, Callback close)
    : InfoCard(card::kItem, item.description, std::move(close)) {
  addItemSheet(page(), card::kItem.picture, item.name, item.picture);
}

}  // namespace screens
