/*
 * Fills an InfoCard with one entry of the handbook, using the item's own data and not what the
 * lord owns. The category decides the layout and the contents: generals get a unit sheet,
 * attributes and skill pages, equipment a unit sheet and attributes, and the rest a plain item
 * sheet. `skills_` is set for generals only, and tap relies on that. The first skill page and
 * later switches both go through showSkills.
 */
#include "screens/growth/handbook/detail_card.h"

namespace screens::growth {
namespace {

constexpr SkillStyle kSkillStyle{.idle = {0, 65, 65}};
constexpr int kNewJewelBonus = 2;

// The order is that of the flags in `Variants`, since addUnitSheet uses one index for both.
constexpr std::array<std::string_view, 5> kVariantPictures{"Thing/wuxing_jin3.png", "Thing/wuxing_mu3.png",
                                                           "Thing/wuxing_shui3.png", "Thing/wuxing_huo3.png",
                                                           "Thing/wuxing_tu3.png"};

// Starts from a copy of the equipment layout, so whatever is not replaced here, such as the place
// of the picture, is shared by the three cards.
constexpr CardLayout shortCard(std::string_view title, std::string_view heading) {
  CardLayout layout = card::kEquipment;
  layout.title = title;
  layout.heading = heading;
  layout.button = face::kWide;
  return layout;
}

// The order must follow the values of Category, because layoutOf uses the value as the index.
constexpr std::array<CardLayout, kCategories> kLayouts{
    card::kGeneral, shortCard(card::kEquipment.title, card::kEquipment.heading),
    shortCard(card::kItem.title, card::kItem.heading),
    shortCard("Title/jinengxinxi.png", "Thing/jinengzhi.png")};

const CardLayout& layoutOf(Category category) { return kLayouts[static_cast<int>(category)]; }

std::string describe(Category category, const core::Entry& entry) {
  if (category != Category::Skills) return entry.description();
  // The bonus is for level 1 and is joined straight to the description: a bonus of 5 adds "5%" to
  // its end.
  return fmt::format("{}{}%", entry.description(), core::skillBonus(entry.row(), 1));
}

// Both ends of the range are the same number: a base of 30 gives 60 and 60.
core::ValueRange doubled(int base) { return {core::saturatingMul(base, 2), core::saturatingMul(base, 2)}; }

// The pair means something else for each slot. Weapons and armour carry one doubled figure twice,
// a mount its defence and then its attack undoubled, and the other slots the kind of bonus and its
// size.
core::ValueRange newValues(const core::Good& equipment) {
  switch (equipment.slot()) {
    case core::Slot::Weapon: return doubled(equipment.attack());
    case core::Slot::Armour: return doubled(equipment.defence());
    case core::Slot::Mount: return {equipment.defence(), equipment.attack()};
    default: return {equipment.bonusKind(), kNewJewelBonus};
  }
}

}  // namespace

// The base class is built before the members, so its layout and text come from free functions that
// need only the arguments. `good_` is kept because showSkills needs the id after construction.
DetailCard::DetailCard(const Shelf& shelf, int index, const core::Entry& entry, const Callback& close)
    : InfoCard(layoutOf(shelf.category), describe(shelf.category, entry), close), good_(entry.listedId()) {
  const Point centre = layoutOf(shelf.category).picture;
  addFootButton(240, shelf.category == Category::Generals ? "Button/fanhui2.png" : "Button/fanhui.png",
                close);
  if (shelf.category == Category::Generals) {
    addUnitSheet(centre, entry, shelf.variants(index));
    page().add<AttributeRow>({40, 359}, doubled(good_.attack()), doubled(good_.defence()));
    skills_ = page().add<SkillPages>();
    showSkills(core::Role::Main);
  } else if (shelf.category == Category::Equipment) {
    addUnitSheet(centre, entry, shelf.variants(index));
    page().add<AttributeRow>({40, 352}, EquipmentFacts{.id = good_.id(), .values = newValues(good_)});
  } else {
    addItemSheet(page(), centre, entry.name(), entry.largePicture());
  }
}

void DetailCard::tap(Point at) {
  const std::optional<core::Role> role = SkillPages::tabAt(at);
  // The tab is found from the position alone, so a tap on an equipment or item card can match one
  // too; with no `skills_` it ends here, without a sound.
  if (!skills_ || !role) return;
  play(sound::kCheck);
  showSkills(*role);
}

void DetailCard::addUnitSheet(Point centre, const core::Entry& entry, const Variants& variants) {
  // All places below are measured from the centre of the card's picture, which is why the large
  // picture itself has an empty place.
  Node& sheet = page().add(centre);
  sheet.addSprites({{"Thing/expybar.png", {139, 157.5}},
                    {"Thing/ketisheng.png", UnitSheet::kStrip},
                    {"Thing/baobian.png", {137, -24}},
                    {"Thing/wuxing_bg.png", {178, -23}},
                    {"Thing/3d.png", {183.5, 110}},
                    {entry.largePicture(), {}},
                    {gradePicture(good_.grade()), UnitSheet::kGrade}});
  sheet.addAtlas(1, font::kCounter, {UnitSheet::kLevel, 0, anchor::kCentre});
  addNameLabel(sheet, entry.name(), UnitSheet::kName);
  for (int i = 0; i < std::ssize(variants); ++i) {
    // Each variant keeps its own place, 42 below the one before, and a missing one leaves a gap:
    // with only 0 and 2 present, the pictures stand at y 61 and -23.
    if (variants[i]) sheet.addSprite(kVariantPictures[i], {186, 61 - 42 * i});
  }
}

void DetailCard::showSkills(core::Role role) {
  skills_->showPage({.id = good_.id(), .role = role}, kSkillStyle);
}

}  // namespace screens::growth
